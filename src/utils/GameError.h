#pragma once
#include <stdexcept>
#include <string>

namespace tessaly {

// An error the game raises itself, carrying the numeric id its report shows.
class GameError : public std::runtime_error {
public:
    GameError(const std::string& message, int errorID) : std::runtime_error(message), errorID(errorID) {}
    const int errorID;
};

}  // namespace tessaly
