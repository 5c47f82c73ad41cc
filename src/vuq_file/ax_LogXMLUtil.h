// Elements that several writers of the processing log share.
#ifndef AX_LOG_XML_UTIL_H
#define AX_LOG_XML_UTIL_H

#include <iosfwd>

// `<Position type="3d_coord" value="x y z" />` and a line feed, the
// coordinates "%.17G" in the "C" locale. 0; 1 the element could not be
// written (reported); 99.
int ax_LogOStreamWritePosition(std::ostream& os, const double adPoint[3]);

#endif
