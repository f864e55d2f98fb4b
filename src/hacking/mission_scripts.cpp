#include "mission_scripts.h"

#include <algorithm>

namespace kremnedol {

namespace {

using K = StepKind;

// Lines shared by several scripts.
const char* const kComplete = "Yes! Mission Complete!";
const char* const kReturning = "Returning to Hacker's homepage...";
const char* const kPay = "Here is your pay - $";

// Expands a tick list into Mark steps: marks({7, 8, 9}) gives three steps, at ticks 7, 8 and 9,
// each appending the script's mark text.
std::vector<ScriptStep> marks(std::initializer_list<int> ticks) {
    std::vector<ScriptStep> steps;
    for (int tick : ticks) steps.push_back({tick, K::Mark});
    return steps;
}

// Concatenates the parts in the order given. The last part must hold the highest tick, because
// lastTick() reads steps.back().
std::vector<ScriptStep> join(std::initializer_list<std::vector<ScriptStep>> parts) {
    std::vector<ScriptStep> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// Fields follow MissionScript: number, offer, accept caption, offer text, paid software, connect
// tail, mark, reputation range, pay base, bonus, steps. Each number equals its index plus one, and
// missionScripts()[number - 1] depends on that. Within each script, steps are listed by rising
// tick.
std::vector<MissionScript> makeScripts() {
    return {
        {1, 1, "Yes", "Хакеры предложили вам хакнуть банк. Стоимость необходимого софта - $", true,
         " ...", ".", 3, 40, Bonus::None,
         join({{{1, K::Connect},
                {4, K::PersonName},
                {6, K::Say, {"Trying to hack the password..."}}},
               marks({7, 8, 9}),
               {{10, K::Failure, {"Successful!", "Transfering money from the count..."}},
                {15, K::Police, {kComplete, kReturning}},
                {18, K::Reward, {"Very good, you've done it!", "I'll give you - $"}}}})},
        {2, 2, "Да", "Хакеры предложили вам спереть пару файлов. Стоимость необходимого софта - $",
         true, " ...", ".", 2, 30, Bonus::Login,
         join({{{1, K::Connect}, {4, K::Say, {"Searching for required files..."}}},
               marks({5, 6, 7, 8, 9}),
               {{10, K::Failure, {"Successful!", "Copying files..."}},
                {15, K::Police, {kComplete, kReturning}},
                {18, K::Reward, {"Yeah, just what I need!", kPay}}}})},
        {3, 3, "Конечно",
         "Хакеры предложили вам заразить компутер полиции вирусом (это достаточно опасно!). "
         "Стоимость необходимого софта - $",
         true, " ...", ".", 3, 50, Bonus::None,
         join({{{1, K::Connect}, {4, K::Say, {"Trying to gain the access..."}}},
               marks({5, 6, 7, 8, 9}),
               {{10, K::Police, {"Done!", "Contacting remote computer..."}},
                {15, K::Police, {"OK!", "Transfering the virus..."}},
                {19, K::Police, {kComplete, kReturning}, Risk::Unmasked},
                {22, K::Reward, {"Ha ha ha! Nice job!", kPay}}}})},
        {4, 4, "Согласен",
         "Хакеры предложили вам скачать новый антивирус. Стоимость необходимого софта - $", true,
         " ...", ".", 2, 30, Bonus::Antivirus,
         join({{{1, K::Connect}, {4, K::Say, {"Searching for required antivirus..."}}},
               marks({5, 6, 7}),
               {{8, K::Failure, {"Successful!", "Copying files..."}},
                {12, K::Police, {kComplete, kReturning}},
                {15, K::Reward, {"Nice antivirus! Thanx", kPay}}}})},
        {5, 13, "Сделаю",
         "Хакеры предложили вам скачать секретную информацию. На это задание пойдешь со своим "
         "софтом (увеличивает риск). Согласен?",
         false, " ...", "*", 3, 30, Bonus::None,
         join({{{1, K::Connect}, {4, K::Say, {"Searching for required information..."}}},
               marks({5, 6, 7}),
               {{8, K::Police, {"Found!", "Copying files..."}, Risk::Deep120},
                {12, K::Police, {kComplete, kReturning}, Risk::Deep130},
                {15, K::Reward, {"Cool information! Good job!", kPay}}}})},
        {6,
         14,
         "Let's go",
         "Хакеры предложили вам хакнуть Пентагон. На это задание пойдешь со своим софтом "
         "(увеличивает риск). Пойдешь?",
         false,
         "...",
         ".",
         3,
         30,
         Bonus::None,
         {{1, K::Connect},
          {4, K::Say, {"Hacking the defense..."}},
          {8, K::Police, {"Successful!", "Deleting files..."}, Risk::Deep120},
          {12, K::Police, {kComplete, kReturning}, Risk::Deep130},
          {15, K::Reward, {"Excelent!", kPay}}}},
    };
}

}  // namespace

std::span<const MissionScript> missionScripts() {
    // Built once, on first call, as a function-local static. The span and pointers it hands out
    // stay valid for the rest of the program.
    static const std::vector<MissionScript> scripts = makeScripts();
    return scripts;
}

// Linear search by offer number. Offers 5 to 12 match no script and give nullptr.
const MissionScript* scriptForOffer(int offer) {
    const auto scripts = missionScripts();
    const auto it = std::find_if(scripts.begin(), scripts.end(),
                                 [offer](const MissionScript& s) { return s.offer == offer; });
    return it == scripts.end() ? nullptr : &*it;
}

}  // namespace kremnedol
