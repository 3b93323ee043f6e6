// Undefined behaviour must stop a run under the sanitizers, not print a line and go on:
// a test that went on would pass. This program overflows an int; a build that halts ends
// it with an error, one that does not runs it to its end and says so.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  volatile int largest = INT_MAX;
  const int overflowed = largest + argc;  // signed overflow: undefined behaviour
  std::printf("went on after undefined behaviour (%d)\n", overflowed);
  return 0;
}
