#pragma once

#include <algorithm>

namespace kremnedol {

// A need of the player (satiety, energy, comfort, mood): always 0..100, whoever writes it.
class Need {
public:
    constexpr Need(int value = 0) : value_(clamp(value)) {}

    constexpr Need& operator=(int value) {
        value_ = clamp(value);
        return *this;
    }
    constexpr Need& operator+=(int delta) { return *this = value_ + delta; }
    constexpr Need& operator-=(int delta) { return *this = value_ - delta; }
    constexpr operator int() const { return value_; }

    static constexpr int kMin = 0;
    static constexpr int kMax = 100;

private:
    static constexpr int clamp(int value) { return std::clamp(value, kMin, kMax); }
    int value_;
};

}  // namespace kremnedol
