// quorbel: the game.
#include "main/GameProgram.h"

int main(int argc, char* argv[]) {
  return quorbel::RunGame(argc, argv);
}
