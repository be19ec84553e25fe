/*
 * Holds nothing but compile-time integers, one name per keyboard key, in a class that cannot be
 * instantiated; code can compare an incoming key code with them directly.
 */
#pragma once

namespace tessaly {

// Key codes in the virtual-key numbering the platform layer delivers.
class Key final {
public:
    Key() = delete;
    // Letters carry the ASCII value of the capital. A lower-case character does not match: 'a' is
    // 97, which is NUMPAD_1 here.
    static constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73,
                         J = 74, K = 75, L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82,
                         S = 83, T = 84, U = 85, V = 86, W = 87, X = 88, Y = 89, Z = 90;
    static constexpr int DIGIT_0 = 48, DIGIT_1 = 49, DIGIT_2 = 50, DIGIT_3 = 51, DIGIT_4 = 52,
                         DIGIT_5 = 53, DIGIT_6 = 54, DIGIT_7 = 55, DIGIT_8 = 56, DIGIT_9 = 57;
    // Digit n of the pad is 96 + n, distinct from 48 + n on the main row.
    static constexpr int NUMPAD_0 = 96, NUMPAD_1 = 97, NUMPAD_2 = 98, NUMPAD_3 = 99, NUMPAD_4 = 100,
                         NUMPAD_5 = 101, NUMPAD_6 = 102, NUMPAD_7 = 103, NUMPAD_8 = 104, NUMPAD_9 = 105;
    static constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                         F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123, F13 = 124, F14 = 125,
                         F15 = 126;
    // NUMPAD_ENTER is 108 and ENTER is 13, so a handler that accepts either must test both.
    static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17,
                         CAPS_LOCK = 20, ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34,
                         END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45,
                         DELETE = 46, NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107, NUMPAD_ENTER = 108,
                         NUMPAD_SUBTRACT = 109, NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111,
                         LEFT_SQUARE_BRACKET = 219, RIGHT_SQUARE_BRACKET = 221;
};

}  // namespace tessaly
