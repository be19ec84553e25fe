/*
 * Runs Program::main and returns its result as the exit code.
 */
#include "Program.h"

int main() { return tessaly::Program::main(); }
