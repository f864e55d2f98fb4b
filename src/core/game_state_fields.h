#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game_state.h"

namespace kremnedol {

// Every GameState field by name, in the order of the record's description, for printing and
// inspecting a game without knowing its fields one by one.
using FieldRef =
    std::variant<int GameState::*, bool GameState::*, double GameState::*, std::string GameState::*,
                 Need GameState::*, std::vector<std::string> GameState::*,
                 std::array<int, 4> GameState::*, std::array<int, 5> GameState::*,
                 std::array<int, 6> GameState::*>;

struct FieldInfo {
    const char* name;
    FieldRef ref;
};

std::span<const FieldInfo> gameStateFields();
// Booleans as true/false, reals as plain numbers, lists and arrays comma-separated.
std::string formatField(const GameState& state, const FieldInfo& field);

}  // namespace kremnedol
