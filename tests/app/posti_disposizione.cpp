// Prints where the window's layout table puts the controls named on the
// command line, as shell assignments for the scripts that drive the real
// program: NAME_x, NAME_y, NAME_larghezza and NAME_altezza, in the layout's
// pixels from the top left corner of the window's client area.
// Usage: posti_disposizione NAME...
#include <cstdio>

#include "app/disposizione.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const auto posto = PostoNellaDisposizione(argv[i]);
    if (!posto) {
      std::fprintf(stderr, "posti_disposizione: nessun controllo %s\n", argv[i]);
      return 1;
    }
    std::printf("%s_x=%d\n%s_y=%d\n%s_larghezza=%d\n%s_altezza=%d\n", argv[i], posto->x(), argv[i], posto->y(),
                argv[i], posto->width(), argv[i], posto->height());
  }
  return 0;
}
