#include "app/OstrelApplication.h"

#include "app/Dialogs.h"
#include "store/DrvHelper.h"

OstrelApplication::OstrelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ShowException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DrvError& e) {
        Dialogs::Error(nullptr, e.message());
    } catch (const std::exception& e) {
        Dialogs::Error(nullptr, QString::fromLocal8Bit(e.what()));
    }
}

bool OstrelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}
