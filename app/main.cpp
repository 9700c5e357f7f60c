#include "app/OstrelApplication.h"
#include "app/Startup.h"

int main(int argc, char* argv[]) {
    OstrelApplication app(argc, argv);
    return RunTrainer();
}
