#include <cstdio>

int main() {
    std::puts("Vexabit Climb: nothing to run yet.");
    return 0;
}
