// A C++ program that does nothing: what starting any program costs, the start benchmark's
// baseline.
int main() {
  return 0;
}
