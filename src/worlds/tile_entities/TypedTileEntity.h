#pragma once

namespace tessaly {

// A kind that is its base with only the stored type fixed: the keepers of one character or pet
// kind, the spawners of one settler kind.
template <class Base, int Type>
class TypedTileEntity final : public Base {
public:
    static constexpr int TYPE = Type;
    TypedTileEntity() : Base(TYPE) {}
};

}  // namespace tessaly
