// Program start: the windows in their fixed order, then the main window's first showing.
#pragma once

#include <QStringList>

// Creates the 17 windows, hidden, TFrmMain first; the same function serves the tests.
void CreateAllWindows();
// Destroys them again (tests; the program keeps them to the end).
void DestroyAllWindows();
// The class names in creation order, as created.
QStringList CreatedWindowOrder();
// Runs the main window's show step and shows it maximised; an error leaves this function.
void ShowMainWindow();
// The whole program after the application object exists: returns the exit code.
int RunTrainer();
