// The study at every view a person reaches: the ladder's zooms from a
// millionth to a million times a range, about points of interest and away
// from them. Each point listed is a point of its kind that the mathematics
// knows, within the study's promise; where the study resolves the view,
// every such point well inside it is listed.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/studio.h"
#include "tests/studio/aiuti.h"

using namespace FSTUDIO;

namespace {


// The points x = fase + k·periodo: whether x is one within `tolleranza`,
// and every one in [a, b] when there are not too many to list.
struct Famiglia {
  long double fase, periodo;
  bool Contiene(double x, double tolleranza) const {
    return std::fabs(std::remainder(static_cast<long double>(x) - fase, periodo)) <= tolleranza;
  }
  std::vector<double> In(double a, double b) const {
    std::vector<double> v;
    const long double k0 = std::ceil((a - fase) / periodo), k1 = std::floor((b - fase) / periodo);
    if (k1 - k0 > 50) return v;
    for (long double k = k0; k <= k1; ++k) v.push_back(static_cast<double>(fase + k * periodo));
    return v;
  }
};

// Points known from the mathematics: a few families, or a few single points.
struct Insieme {
  std::vector<Famiglia> famiglie;
  bool Contiene(double x, double tolleranza) const {
    for (const Famiglia& f : famiglie) {
      if (f.Contiene(x, tolleranza)) return true;
    }
    return false;
  }
  std::vector<double> In(double a, double b) const {
    std::vector<double> v;
    for (const Famiglia& f : famiglie) {
      for (const double x : f.In(a, b)) v.push_back(x);
    }
    return v;
  }
};

// Single points: families of one member within any reach.
Insieme Punti(std::initializer_list<double> x) {
  Insieme i;
  for (const double v : x) i.famiglie.push_back({v, 1e300L});
  return i;
}

struct Noti {
  Insieme zeri, massimi, minimi, flessi, asintoti;
  // Where the curve is drawn at all: EXP's guard ends SIN(X)*EXP(X/(5)) at ±125.
  double da = -INFINITY, a = INFINITY;
};

struct Funzione {
  const char* testo;
  Noti noti;
  std::vector<double> centri;
};

constexpr long double PiL = 3.141592653589793238462643383279503L;

std::vector<Funzione> Funzioni() {
  const long double t5 = std::atan(5.0L), t512 = std::atan(5.0L / 12.0L);
  const double r3 = std::sqrt(3.0);
  return {
      // f' = e^(x/5)(cos x + sin x / 5) is 0 where tan x = −5, the maxima
      // where sin x > 0; f'' is 0 where tan x = 5/12.
      {"SIN(X)*EXP(X/(5))",
       {{{{0, PiL}}}, {{{PiL - t5, 2 * PiL}}}, {{{-t5, 2 * PiL}}}, {{{t512, PiL}}}, {}, -125, 125},
       {0, 1.7681918866447774, 0.3947911196997615, 30}},
      {"X*X*X-3*X", {Punti({-r3, 0, r3}), Punti({-1}), Punti({1}), Punti({0}), {}}, {0, 1, r3, 10}},
      {"TAN(X)", {{{{0, PiL}}}, {}, {}, {{{0, PiL}}}, {{{PiL / 2, PiL}}}}, {0, Pi / 2, 1}},
      {"COS(X)", {{{{PiL / 2, PiL}}}, {{{0, 2 * PiL}}}, {{{PiL, 2 * PiL}}}, {{{PiL / 2, PiL}}}, {}}, {0, Pi, 1}},
      {"X/(X*X+1)", {Punti({0}), Punti({1}), Punti({-1}), Punti({-r3, 0, r3}), {}}, {0, 1, r3}},
      {"1/X", {{}, {}, {}, {}, Punti({0})}, {0, 0.3}},
  };
}

double Ulp(double x) { return std::nextafter(std::fabs(x), INFINITY) - std::fabs(x); }

struct Controllo {
  const char* tipo;
  const std::vector<Punto>& trovati;
  const Insieme& attesi;
  std::function<double(const Punto&)> tolleranza;
};

TEST(Viste, EveryPointListedIsTrueAndNoneMissedAtEveryZoom) {
  for (const Funzione& f : Funzioni()) {
    const FCALCD::Funzione funzione(f.testo);
    for (const double centro : f.centri) {
      for (int e = -6; e <= 6; ++e) {
        const double w = 2 * std::pow(10.0, e);
        const double a = centro - w / 2, b = centro + w / 2;
        const Studio s = StudiaFunzione(funzione, a, b, 600, Parti::Punti);
        const Noti& n = f.noti;
        const double passo = w / (600 * CampioniPerColonna);
        const auto zero = [&](const Punto& p) {
          return std::max({Precisione::ZeroRelativa * std::fabs(p.x), Precisione::ZeroRelativa * w, 4 * Ulp(p.x)});
        };
        const auto estremo = [&](const Punto& p) {
          return std::max({Precisione::EstremoRange * w, static_cast<double>(p.precisione), 4 * Ulp(p.x)});
        };
        const auto flesso = [&](const Punto& p) {
          return std::max({Precisione::FlessoRange * w, Precisione::FlessoRelativa * std::max(1.0, std::fabs(p.x)),
                           4 * Ulp(p.x)});
        };
        const auto asintoto = [&](const Punto& p) { return std::max(Precisione::ZeroRelativa * w, 4 * Ulp(p.x)); };
        const Controllo controlli[] = {
            {"zero", s.zeri, n.zeri, zero},           {"maximum", s.massimi, n.massimi, estremo},
            {"minimum", s.minimi, n.minimi, estremo}, {"inflection", s.flessi, n.flessi, flesso},
            {"asymptote", s.asintoti, n.asintoti, asintoto},
        };
        const std::string vista = std::string(f.testo) + " over [" + std::to_string(a) + ", " + std::to_string(b) + "]";
        for (const Controllo& c : controlli) {
          // Nothing false: each point listed is one the mathematics knows.
          for (const Punto& p : c.trovati) {
            EXPECT_TRUE(c.attesi.Contiene(p.x, c.tolleranza(p))) << c.tipo << " at " << p.x << " in " << vista;
            // An extremum or inflection is no wider than what rounding
            // flattens: within a millionth of the range or 1e-7 of |x|.
            EXPECT_LE(p.precisione, (1 + 1e-6) * std::max(Precisione::Scala * w, 1e-7 * std::max(1.0, std::fabs(p.x))))
                << c.tipo << " at " << p.x << " in " << vista;
          }
          // Nothing missed where the view is resolved: each known point two
          // samples inside the view is listed.
          if (!s.irrisolti.empty() || s.troncato) continue;
          // Points closer to one another than a millionth of the range are
          // one at the view's scale: X*X*X-3*X over ±1e6.
          std::vector<double> tutti;
          for (const Insieme* i : {&n.zeri, &n.massimi, &n.minimi, &n.flessi, &n.asintoti}) {
            for (const double x : i->In(a, b)) tutti.push_back(x);
          }
          const auto affollato = [&](double x) {
            for (const double v : tutti) {
              if (v != x && std::fabs(v - x) < Precisione::Scala * w) return true;
            }
            return false;
          };
          for (const double x : c.attesi.In(std::max(a, n.da), std::min(b, n.a))) {
            if (x < a + 2 * passo || x > b - 2 * passo || x < n.da + 2 * passo || x > n.a - 2 * passo) continue;
            if (affollato(x)) continue;
            bool trovato = false;
            for (const Punto& p : c.trovati) trovato = trovato || std::fabs(p.x - x) <= c.tolleranza(p);
            EXPECT_TRUE(trovato) << c.tipo << " at " << x << " missed in " << vista;
          }
        }
      }
    }
  }
}

}  // namespace
