// Saves are swapped between players, so the decoder must treat what a file claims about itself
// as hostile: it writes the one twin the caller asked for, or nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "csf.h"
#include "csf_test_support.h"

namespace {

using namespace csf_test;

class ForeignFile : public testing::Test {
protected:
    void SetUp() override {
        writeFile(dir.file("Finished.txt"), hallOfFame);
        writeFile(dir.file("plain"), kSaveLines);
    }

    // An encoded file that remembers `extension` as its plain file's.
    void craft(const std::string& name, const char* extension) {
        ASSERT_EQ(CodeFile(dir.file("plain").c_str(), dir.file(name).c_str(), extension, 0, 5),
                  CSF_OK);
    }

    TempFolder dir;
    const std::string hallOfFame = "Вася прошёл игру\r\n";
};

TEST_F(ForeignFile, StoringAnotherExtensionIsRefusedAndTouchesNothing) {
    struct Case {
        const char* name;
        const char* storedExtension;
    };
    // "Finished.gcf" storing ".txt" aims at the hall of fame; "game.gcf" storing ".gcf" at
    // itself; a stored ".GSF" differs from the ".gsf" asked for.
    for (const Case c : {Case{"Finished.gcf", ".txt"}, Case{"game.gcf", ".gcf"},
                         Case{"game.gcf", ".GSF"}, Case{"game.gcf", ".gsf.bak"}}) {
        craft(c.name, c.storedExtension);
        const std::string encoded = readFile(dir.file(c.name));
        const auto before = dir.names();

        EXPECT_EQ(DeCodeFile(dir.file(c.name).c_str(), dir.slashed().c_str(), ".gsf"),
                  CSF_ERR_DAMAGED)
            << c.name << " storing " << c.storedExtension;
        EXPECT_EQ(dir.names(), before) << c.storedExtension;
        EXPECT_EQ(readFile(dir.file(c.name)), encoded) << c.storedExtension;
        EXPECT_EQ(readFile(dir.file("Finished.txt")), hallOfFame) << c.storedExtension;
    }
}

TEST_F(ForeignFile, ATwinThatWouldBeTheChosenFileIsRefused) {
    craft("game.gsf", ".gsf");
    const std::string encoded = readFile(dir.file("game.gsf"));
    for (const std::string& folder : {dir.slashed(), dir.slashed() + "./"}) {
        EXPECT_EQ(DeCodeFile(dir.file("game.gsf").c_str(), folder.c_str(), ".gsf"),
                  CSF_ERR_ARGUMENTS)
            << folder;
        EXPECT_EQ(readFile(dir.file("game.gsf")), encoded) << folder;
    }
}

TEST_F(ForeignFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(dir.file("pipe.gcf").c_str(), 0600), 0);
    EXPECT_EQ(DeCodeFile(dir.file("pipe.gcf").c_str(), dir.slashed().c_str(), ".gsf"),
              CSF_ERR_READ);
    EXPECT_EQ(CodeFile(dir.file("pipe.gcf").c_str(), dir.file("x.gcf").c_str(), ".gsf", 0, 1),
              CSF_ERR_READ);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"Finished.txt", "pipe.gcf", "plain"}));
}

}  // namespace
