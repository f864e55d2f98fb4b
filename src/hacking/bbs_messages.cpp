/*
 * Holds the BBS's fixed text. There are twelve jokes, each one or more console lines, picked by a
 * 1-based number. A threshold table turns the uploaded total into a status word, using the first
 * threshold the score reaches.
 */
#include "bbs_messages.h"

#include <array>
#include <utility>

namespace kremnedol {

namespace {

// Each joke is a vector because it may fill several console lines; the array size is kBbsJokes, so
// adding a joke means changing both.
const std::array<std::vector<std::string>, kBbsJokes> kJokes{{
    {"Набираю поинтов в фидо! Звонить по тел 4444444!!! :)))"},
    {"Меняю проигрыватель на выигрыватель! :)))"},
    {"Чем дальше влез, тем ближе вылез! :)))"},
    {"Звонит пацан подружке:", "- Катю можно?", "- Хорошая идея!!!"},
    {"Желаю удачно скачать мою новою прогу!!!"},
    {"Из кустов раздавался девичий крик, плавно переходящий в женский..."},
    {"Моя домашняя страница - ввв.кремнедол.нарот.ру/~кулхацкер. Посетите!"},
    {"Очередь в зоопарке.", "- Мама, это уже обезьяна?", "- Нет, это ещё кассир."},
    {"Объявление в газете:", "\"Заверну шуруп в удобное для Вас место\"."},
    {"Заснувши на лекции не восхрапи, дабы не разбудить ближнего своего."},
    {"Ржевский недолюбливал женщин...", "Не успевал."},
    {"В районе ж.д. вокзала зарегистрирован подземный толчок.", "Вход платный."},
}};

// Highest threshold first.
const std::array<std::pair<int, const char*>, 4> kStatuses{{
    {600, "VERY HIGH"},
    {250, "HIGH"},
    {70, "INTERMEDIATE"},
    {0, "LOW"},
}};

}  // namespace

const std::vector<std::string>& bbsJoke(int number) {
    // at() throws std::out_of_range for a number outside 1..kBbsJokes instead of reading past the
    // table.
    return kJokes.at(static_cast<std::size_t>(number - 1));
}

std::string bbsStatusLine(int score) {
    // Example: a score of 300 fails 600, meets 250 and gives "Your status is HIGH!".
    for (const auto& [threshold, status] : kStatuses) {
        if (score >= threshold) return std::string("Your status is ") + status + "!";
    }
    // Reached only by a negative score, which gets the lowest status.
    return std::string("Your status is ") + kStatuses.back().second + "!";
}

}  // namespace kremnedol
