#pragma once
#include <utility>

#include "ui/base/UI.h"

namespace tessaly {

// A widget whose setters chain: each keeps its value, marks the widget for redrawing at the
// frame's end and returns the widget for the next setter.
template <class Self, class Base = UI>
class ChainedSettersUI : public Base {
public:
    using Base::Base;

protected:
    template <class Field, class Value>
    Self& keepAndRedraw(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        this->invalidate();
        return static_cast<Self&>(*this);
    }
};

}  // namespace tessaly
