#include <cstdio>

int main() {
    std::puts("tessaly " TESSALY_VERSION);
    return 0;
}
