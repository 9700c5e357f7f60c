#include "tests/gui/GuiTestSupport.h"

#include "app/MainFrm.h"
#include "app/Startup.h"
#include "core/store/DrvHelper.h"
#include "widgets/ErrorGuard.h"
#include "widgets/WindowRegistry.h"

#include <QDir>
#include <QFile>

GuiSession::GuiSession(const BankContent& content, const QString& config) : m_previous(QDir::currentPath()) {
    BuildBank(QDir(m_dir.path()).filePath(BankFileName()), BankPassPhrase(), content);
    QDir::setCurrent(m_dir.path());
    if (!config.isEmpty())
        writeConfig(config);
    Dialogs::Shown().clear();
}

GuiSession::~GuiSession() {
    if (m_started)
        DestroyAllWindows();
    DrvForgetConnection();
    QDir::setCurrent(m_previous);
}

bool GuiSession::start() {
    CreateAllWindows();
    m_started = true;
    try {
        ShowMainWindow();
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
    return true;
}

QString GuiSession::configText() const {
    QFile file(QDir(m_dir.path()).filePath("Config.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void GuiSession::writeConfig(const QString& text) {
    QFile file(QDir(m_dir.path()).filePath("Config.ini"));
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

void Click(QWidget* widget, const char* file, int line) {
    if (!widget) {
        QTest::qFail("no widget to click", file, line);
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

PracticePanel* Panel() {
    return FrmMain->findChild<PracticePanel*>(QStringLiteral("gbQuestion"));
}
