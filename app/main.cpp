#include <cstdio>

int main() {
  std::fputs("curvecalc: the terminal is not wired up yet\n", stderr);
  return 1;
}
