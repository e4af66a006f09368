#include <cstdio>

int main() {
    std::puts("Varrowmark 2.0: the battle's windows are not built yet.");
    return 0;
}
