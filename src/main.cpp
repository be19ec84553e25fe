#include "Program.h"

int main() {
    tessaly::Program program;
    return program.run();
}
