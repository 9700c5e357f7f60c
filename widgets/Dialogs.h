// Every message box, confirmation, input box and file dialog of the program goes through here,
// so that tests can answer them without anything blocking.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace Dialogs {

void Information(QWidget* parent, const QString& text);
void Error(QWidget* parent, const QString& text);
// Yes/No confirmation; true for Yes.
bool Confirm(QWidget* parent, const QString& text);
// Text input; ok is false when cancelled.
QString InputText(QWidget* parent, const QString& title, const QString& label, const QString& value,
                  bool* ok);
QString OpenFileName(QWidget* parent, const QString& title, const QString& filter);
// Where to save a file, starting at `suggested`; empty when cancelled.
QString SaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter);
// A dialog of the program's own (such as the import preview), run modally; gives its result code. In test
// mode it is not shown: the next answer set with SetNextDialogAnswer gets the dialog, may read it, and gives
// the result; without one the result is Accepted (what the default button gives).
int RunDialog(QDialog* dialog, const QString& what);
// Hands a document to the desktop's program for its kind (a workbook to the spreadsheet program);
// false when the desktop has no program for it.
bool OpenDocument(const QString& path);

// Test seam: while on, nothing is shown; texts are recorded and answers come from the queues.
void SetTestMode(bool on);
bool TestMode();
void SetNextAnswer(bool yes);
void SetNextInput(const QString& text, bool ok = true);
// The answer of the next file-open or file-save dialog (empty: cancelled).
void SetNextFileName(const QString& path);
void SetNextDialogAnswer(std::function<int(QDialog* dialog)> answer);
// Whether the desktop has a program for the documents handed to OpenDocument (default: it has).
void SetDocumentsOpen(bool open);
// Called with each information text recorded in test mode, as a user would react on reading it.
void SetOnInformation(std::function<void(const QString& text)> react);
// "info: …", "error: …", "confirm: …", "input: …", "file: …", "save: …", "document: …", "dialog: …" in the
// order shown.
QStringList& Shown();

} // namespace Dialogs
