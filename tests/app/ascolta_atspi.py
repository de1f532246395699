# Listens to the program's accessibility events over AT-SPI, as a screen
# reader does, and writes one line for each that a screen reader speaks or
# follows: a notification shown ("notifica: TEXT"), the surface's
# description changed ("descrizione: TEXT", its lines joined by " | "), the
# focus ("fuoco: ROLE: NAME") and a menu shown ("menu: NAME", then
# "voce: NAME: attiva" or "non attiva" for each of its toggles). Writes
# "pronto" once it listens; ends on SIGTERM.
# Usage: /usr/bin/python3 ascolta_atspi.py
import signal
import sys

import pyatspi
from gi.repository import GLib


def scrivi(riga):
    sys.stdout.write(riga + "\n")
    sys.stdout.flush()


def evento(e):
    try:
        fonte = e.source
        applicazione = fonte.getApplication()
        if applicazione is None or applicazione.name != "funzioni":
            return
        ruolo = fonte.getRoleName()
        if e.type.startswith("object:state-changed:showing"):
            if e.detail1 and ruolo == "notification":
                scrivi("notifica: " + fonte.name)
            elif e.detail1 and ruolo in ("menu", "popup menu"):
                scrivi("menu: " + fonte.name)
                # Its toggles, as a screen reader tells them.
                for i in range(fonte.childCount):
                    voce = fonte.getChildAtIndex(i)
                    stati = voce.getState()
                    interruttore = voce.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM)
                    if interruttore or stati.contains(pyatspi.STATE_CHECKABLE):
                        spuntata = stati.contains(pyatspi.STATE_CHECKED)
                        scrivi("voce: " + voce.name + ": " + ("attiva" if spuntata else "non attiva"))
        elif e.type.startswith("object:property-change:accessible-description"):
            if ruolo == "chart":
                scrivi("descrizione: " + fonte.description.replace("\n", " | "))
        elif e.type.startswith("object:state-changed:focused"):
            if e.detail1:
                scrivi("fuoco: " + ruolo + ": " + fonte.name)
    except Exception as errore:  # an object gone meanwhile: nothing to say
        scrivi("errore: " + e.type + ": " + str(errore))


# Name changes too, as a screen reader listens to them: the bindings keep an
# object's name until they hear it changed, and a notification's name changes
# before it shows.
pyatspi.Registry.registerEventListener(
    evento,
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: pyatspi.Registry.stop() or False)
GLib.idle_add(lambda: scrivi("pronto") or False)
pyatspi.Registry.start()
