// Milliseconds from launching a program to the moment the X server maps its
// first top-level window, that is when the window becomes viewable. The X
// server tells us of the map, so nothing polls and no CPU is taken from the
// program being timed. The program is then ended with SIGTERM.
//   avvio PROGRAM [ARGS...]      (prints the milliseconds; exit 1 on failure)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Millisecondi() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Waits for a window of the root to be mapped, as long as the program runs
// and at most 30 s. Menus and tooltips (override-redirect) do not count.
bool AttendiMappa(xcb_connection_t* x, pid_t programma) {
  const double limite = Millisecondi() + 30000;
  pollfd attesa{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Millisecondi() < limite) {
    while (xcb_generic_event_t* evento = xcb_poll_for_event(x)) {
      const bool mappata =
          (evento->response_type & 0x7f) == XCB_MAP_NOTIFY &&
          !reinterpret_cast<xcb_map_notify_event_t*>(evento)->override_redirect;
      std::free(evento);
      if (mappata) return true;
    }
    if (xcb_connection_has_error(x) || waitpid(programma, nullptr, WNOHANG) != 0) return false;
    poll(&attesa, 1, 50);
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("uso: avvio PROGRAMMA [ARGOMENTI...]\n", stderr);
    return 2;
  }
  int numeroSchermo = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &numeroSchermo);
  if (xcb_connection_has_error(x)) {
    std::fputs("avvio: nessun server X\n", stderr);
    return 1;
  }
  xcb_screen_iterator_t schermo = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < numeroSchermo; ++i) xcb_screen_next(&schermo);
  // Told of every child of the root that is mapped, from before the start.
  const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* errore = xcb_request_check(
      x, xcb_change_window_attributes_checked(x, schermo.data->root, XCB_CW_EVENT_MASK, &maschera));
  if (errore) {
    std::free(errore);
    std::fputs("avvio: impossibile osservare la finestra radice\n", stderr);
    return 1;
  }

  const double inizio = Millisecondi();
  const pid_t programma = fork();
  if (programma < 0) return 1;
  if (programma == 0) {
    // Only the time is printed: what the program says goes nowhere.
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  const bool mappata = AttendiMappa(x, programma);
  const double fine = Millisecondi();
  kill(programma, SIGTERM);
  waitpid(programma, nullptr, 0);
  xcb_disconnect(x);
  if (!mappata) {
    std::fprintf(stderr, "avvio: %s non ha mostrato una finestra\n", argv[1]);
    return 1;
  }
  std::printf("%.1f\n", fine - inizio);
  return 0;
}
