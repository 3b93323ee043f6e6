#include <iostream>

int main() {
  std::cout << "granostereo: the command line is coming; for now run ./scripts/test to check the build.\n";
  return 0;
}
