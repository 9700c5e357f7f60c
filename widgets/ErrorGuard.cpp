#include "widgets/ErrorGuard.h"

#include "core/store/DrvError.h"
#include "widgets/Dialogs.h"

void ShowException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DrvError& e) {
        Dialogs::Error(nullptr, e.message());
    } catch (const std::exception& e) {
        Dialogs::Error(nullptr, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        // Anything else thrown (a library's own type) still reaches the learner as a box, never past the
        // loop.
        Dialogs::Error(nullptr, QStringLiteral("未知错误"));
    }
}
