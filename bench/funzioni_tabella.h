// The benchmark table: our function text and, where it can say the same
// thing, its translation into muParser's syntax (empty where it cannot).
#pragma once

#include <array>
#include <string_view>

struct FunzioneBench {
  std::string_view nome;     // short label for the report
  std::string_view nostra;   // our text
  std::string_view muparser; // muParser's; empty = not expressible
};

inline constexpr std::array<FunzioneBench, 13> TabellaBench = {{
    {"x", "X", "x"},
    {"square", "X*X", "x*x"},
    {"affine", "2*X+1", "2*x+1"},
    {"power", "X^(2)", "x^2"},
    {"cube_root_neg_base", "X^(1/3)", "sign(x)*abs(x)^(1/3)"},
    {"poly_neg_bases", "(X-1)^(3)+(X+1)^(2)", "(x-1)^3+(x+1)^2"},
    {"sin_exp", "SIN(X)*EXP(X/(5))", "sin(x)*exp(x/5)"},
    {"nested_trig", "SIN(COS(TAN(X)))", "sin(cos(tan(x)))"},
    {"sqrt_ln_abs", "SQRT(ABS(X))+LN(ABS(X)+1)", "sqrt(abs(x))+ln(abs(x)+1)"},
    {"hyperbolic", "ARCTANH(X/(3))*COSH(X)-TANH(X)", "atanh(x/3)*cosh(x)-tanh(x)"},
    {"logdue", "LOGDUE(X*X+1)", "log2(x*x+1)"},
    {"factorial", "FACT(ABS(X)*(3))", ""},  // muParser has no factorial
    {"long_128",
     "X*X*X-2*X*X+3*X-4+SIN(X)*COS(X)-EXP(X/(4))+SQRT(ABS(X)+1)/(1+X*X)+ARCTAN(X)-LN(ABS(X)+2)*LOG(X*X+3)+TANH(X/(2))",
     "x*x*x-2*x*x+3*x-4+sin(x)*cos(x)-exp(x/4)+sqrt(abs(x)+1)/(1+x*x)+atan(x)-ln(abs(x)+2)*log10(x*x+3)+tanh(x/2)"},
}};
