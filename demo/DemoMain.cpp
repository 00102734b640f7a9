#include <cstdio>

int main() {
    std::puts("Gravimo demo: the drawing layer is being built.");
    return 0;
}
