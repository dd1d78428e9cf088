/*
 * Hands the command line to shell::runApp() and returns its exit code.
 */
#include "shell/App.h"

int main(int argc, char** argv) {
    return shell::runApp(argc, argv);
}
