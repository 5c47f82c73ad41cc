// NURBS curves, surfaces and volumes as property text: orders, counts,
// flags, knots and control points as numbers separated by white space, in
// the "C" locale ("%.17G" for real numbers, so that every double comes back
// unchanged; texts of 16 digits read as well). Analytic forms are not part of
// the text; a record read back is a general NURBS record, except that a
// curve keeps the form code of its text.
#ifndef KEL_ZB_TEXT_CONVERTER_H
#define KEL_ZB_TEXT_CONVERTER_H

#include "nurbs/zb/zb_types.h"

#include <string>

namespace vuq {

// The record is read, not changed. Failures of the library's getters are
// raised as KxuRuntimeErrorWithMsg naming the call.
std::string KelNbsToText(const NW_CURVE* pzCurve);
std::string KelNbfToText(const NF_SURFACE* pzSurface);
std::string KelNbvToText(const NV_VOLUME* pzVolume);

// A new record that the caller frees with nwFreNbs, nfFreNbf or nvFreNbv.
// A text that ends before the data does fails with "no input"; a curve or
// surface text whose first number is not 0 fails with the form-code check;
// the library's builders check orders and counts.
NW_CURVE* KelTextToNbs(std::string strText);
NF_SURFACE* KelTextToNbf(std::string strText);
NV_VOLUME* KelTextToNbv(std::string strText);

} // namespace vuq

#endif
