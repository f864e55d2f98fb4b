// The language the game asks of the system, checked as the game starts: the locale is chosen
// before the application exists, and Qt reads it once. Each group runs in its own process with
// the system locale it names (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QPushButton>

#include "russian_locale.h"
#include "system_date.h"
#include "toolkit_russian.h"

namespace kremnedol {
namespace {

constexpr Date kNewYear1999 = 36161;

QString buttonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

TEST(WithoutLocale, DatesAndTheFileDialogsTextsAreRussian) {
    const QLocale system = QLocale::system();
    EXPECT_EQ(systemShortDate(kNewYear1999), "01.01.1999");
    EXPECT_EQ(system.toString(QDate(1999, 12, 1), "d MMM"), "1 дек.");
    EXPECT_EQ(system.formattedDataSize(100), "100 байты");
    EXPECT_EQ(QMimeDatabase().mimeTypeForName("application/octet-stream").comment(), "Неизвестно");
    EXPECT_EQ(QFileSystemModel().headerData(1, Qt::Horizontal).toString(), "Размер");
    EXPECT_EQ(buttonText(QDialogButtonBox::Cancel), "Отмена");
    EXPECT_EQ(buttonText(QDialogButtonBox::Save), "Сохранить");
}

// Only dates and messages change: the numbers keep the system's decimal point.
TEST(WithoutLocale, NumbersStayAsTheSystemWritesThem) {
    EXPECT_EQ(QLocale::system().decimalPoint(), ".");
}

TEST(RealLocale, DatesKeepTheSystemsShortFormat) {
    EXPECT_EQ(systemShortDate(kNewYear1999), "1/1/99");
    EXPECT_EQ(QLocale::system().toString(QDate(1999, 12, 1), "d MMM"), "1 Dec");
}

}  // namespace
}  // namespace kremnedol

int main(int argc, char** argv) {
    kremnedol::applyLocaleChanges(kremnedol::russianWhereNoLocale(kremnedol::processEnvironment));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    kremnedol::installToolkitRussian(application);
    return RUN_ALL_TESTS();
}
