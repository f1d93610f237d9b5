// ironstrait-sim: the headless runner. It drives whole games without a screen.
#include <cstdio>

int main() {
  std::printf("ironstrait-sim\n");
  return 0;
}
