#include <cstdio>

int main() {
    std::puts("Brickyard");
    return 0;
}
