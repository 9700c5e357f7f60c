#include "widgets/Dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QQueue>
#include <QTreeView>
#include <QUrl>

namespace {
// Texts carry carriage returns as line breaks; the message boxes here break lines at line feeds.
QString displayed(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

// Qt's own file dialog, wide enough that names, sizes and dates of a workbook folder read in full.
QString chosenFile(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                   QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.resize(860, 520);
    // Size, kind and date take the room their texts need; the name gets the rest.
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        files->header()->setStretchLastSection(false);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < files->header()->count(); ++column)
            files->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

struct TestState {
    bool on = false;
    QQueue<bool> answers;
    QQueue<QPair<QString, bool>> inputs;
    QQueue<QString> files;
    QQueue<std::function<int(QDialog*)>> dialogAnswers;
    bool documentsOpen = true;
    QStringList shown;
};
TestState& state() {
    static TestState s;
    return s;
}
} // namespace

namespace Dialogs {

void SetTestMode(bool on) {
    state().on = on;
}
bool TestMode() {
    return state().on;
}
void SetNextAnswer(bool yes) {
    state().answers.enqueue(yes);
}
void SetNextInput(const QString& text, bool ok) {
    state().inputs.enqueue({text, ok});
}
void SetNextFileName(const QString& path) {
    state().files.enqueue(path);
}
void SetNextDialogAnswer(std::function<int(QDialog* dialog)> answer) {
    state().dialogAnswers.enqueue(std::move(answer));
}
void SetDocumentsOpen(bool open) {
    state().documentsOpen = open;
}
QStringList& Shown() {
    return state().shown;
}

namespace {
std::function<void(const QString&)>& onInformation() {
    static std::function<void(const QString&)> react;
    return react;
}
} // namespace

void SetOnInformation(std::function<void(const QString& text)> react) {
    onInformation() = std::move(react);
}

void Information(QWidget* parent, const QString& text) {
    if (TestMode()) {
        Shown() << "info: " + text;
        if (onInformation())
            onInformation()(text);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("提示"), displayed(text));
}

void Error(QWidget* parent, const QString& text) {
    if (TestMode()) {
        Shown() << "error: " + text;
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("错误"), displayed(text));
}

bool Confirm(QWidget* parent, const QString& text) {
    if (TestMode()) {
        Shown() << "confirm: " + text;
        return !state().answers.isEmpty() && state().answers.dequeue();
    }
    return QMessageBox::question(parent, QStringLiteral("确认"), displayed(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString InputText(QWidget* parent, const QString& title, const QString& label, const QString& value,
                  bool* ok) {
    if (TestMode()) {
        Shown() << "input: " + label;
        const auto next =
            state().inputs.isEmpty() ? QPair<QString, bool>{QString(), false} : state().inputs.dequeue();
        if (ok)
            *ok = next.second;
        return next.first;
    }
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, ok);
}

QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
    if (TestMode()) {
        Shown() << "file: " + title;
        return state().files.isEmpty() ? QString() : state().files.dequeue();
    }
    return chosenFile(parent, title, QString(), filter, QFileDialog::AcceptOpen);
}

QString SaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
    if (TestMode()) {
        Shown() << "save: " + title + " " + suggested;
        return state().files.isEmpty() ? QString() : state().files.dequeue();
    }
    return chosenFile(parent, title, suggested, filter, QFileDialog::AcceptSave);
}

int RunDialog(QDialog* dialog, const QString& what) {
    if (TestMode()) {
        Shown() << "dialog: " + what;
        return state().dialogAnswers.isEmpty() ? int(QDialog::Accepted)
                                               : state().dialogAnswers.dequeue()(dialog);
    }
    return dialog->exec();
}

bool OpenDocument(const QString& path) {
    if (TestMode()) {
        Shown() << "document: " + path;
        return state().documentsOpen;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace Dialogs
