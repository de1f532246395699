// One extended-precision library function taken in double precision instead:
// loaded ahead of the C library, it stands in for the function that SCAMBIA
// names, so the engine computes that function's values with 53 bits only.
// The declarations are written out here, not taken from <cmath>, so that
// this file can define the very names the C library declares.

extern "C" {

double sin(double);
double cos(double);
void sincos(double, double*, double*);
double exp(double);
double log(double);
double atan(double);
double sqrt(double);

#define SCAMBIA_1(nome)                                   \
  long double nome##l(long double x) { return nome(static_cast<double>(x)); }

#if defined(SCAMBIA_sinl)
SCAMBIA_1(sin)
#elif defined(SCAMBIA_cosl)
SCAMBIA_1(cos)
#elif defined(SCAMBIA_expl)
SCAMBIA_1(exp)
#elif defined(SCAMBIA_logl)
SCAMBIA_1(log)
#elif defined(SCAMBIA_atanl)
SCAMBIA_1(atan)
#elif defined(SCAMBIA_sqrtl)
SCAMBIA_1(sqrt)
#elif defined(SCAMBIA_sincosl)
void sincosl(long double x, long double* s, long double* c) {
  double seno = 0.0;
  double coseno = 0.0;
  sincos(static_cast<double>(x), &seno, &coseno);
  *s = seno;
  *c = coseno;
}
#else
#error "SCAMBIA_<function> names the function to swap"
#endif

}  // extern "C"
