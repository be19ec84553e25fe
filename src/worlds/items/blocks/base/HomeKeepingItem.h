#pragma once
#include <utility>

namespace tessaly {

// A footprint that keeps a home of a type (a character's, a pet's or a machine's) at a tile
// relative to its origin: made after its tiles are written, removed, by its kind, after they go.
template <class Base>
class HomeKeepingItem : public Base {
public:
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

    const int homeType;

protected:
    template <class... BaseArgs>
    HomeKeepingItem(int home, int homeDx, int homeDy, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), homeType(home), _homeDx(homeDx), _homeDy(homeDy) {}

    const int _homeDx;
    const int _homeDy;
};

}  // namespace tessaly
