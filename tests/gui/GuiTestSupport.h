// Support for tests that drive the real windows headless: a bank in a temporary current folder,
// the windows created and shown as at start, dialogs answered by the test.
#pragma once

#include "app/MainFrm.h"
#include "app/OstrelApplication.h"
#include "core/store/BankBuilder.h"
#include "practice/PracticePanel.h"
#include "widgets/AnswerSheet.h"
#include "widgets/Dialogs.h"
#include "widgets/PictureBox.h"
#include "widgets/SideBar.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <type_traits>

class GuiSession {
  public:
    // Builds `content` as Driver.dll in a fresh folder, writes `config` as Config.ini (if not empty)
    // and makes the folder current. Windows are not created yet.
    explicit GuiSession(const BankContent& content, const QString& config = QString());
    ~GuiSession();
    // Creates the windows and runs the main window's first showing; false when it failed.
    bool start();
    QString dir() const { return m_dir.path(); }
    QString configText() const;
    void writeConfig(const QString& text);

  private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_started = false;
};

// The named control of a window. A missing one fails the running test at the line that looked it up (the
// caller's file and line are the defaults); the test then goes on with a stand-in of the control's type, made
// once and never shown, so that it cannot crash and take the remaining test functions with it.
template <typename Control>
Control* Find(QWidget* window, const char* name, const char* file = __builtin_FILE(),
              int line = __builtin_LINE()) {
    Control* control = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (control)
        return control;
    const QString where = window ? window->objectName() : QStringLiteral("a missing window");
    QTest::qFail(qPrintable(QStringLiteral("control %1 not found in %2").arg(QLatin1String(name), where)),
                 file, line);
    if constexpr (std::is_default_constructible_v<Control>) {
        static Control* const standIn = new Control;
        return standIn;
    } else {
        return nullptr;
    }
}

// The practice display of the main window.
PracticePanel* Panel();

// Clicks a button (or any widget) in the middle, through the event system. A missing widget fails the running
// test at the caller's line.
void Click(QWidget* widget, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// main() of a GUI test: our application object, so that errors of handlers reach the error box.
#define OSTREL_GUI_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char** argv) {                                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                             \
        qputenv("OSTREL_NO_SOUND", "1");                                                                     \
        OstrelApplication app(argc, argv);                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        Dialogs::SetTestMode(true);                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
