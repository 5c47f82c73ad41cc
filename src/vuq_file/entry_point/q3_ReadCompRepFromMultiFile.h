// Re-reading one comp-rep sub file of multi-file input (".qox_brep" or
// ".qox_poly") into an existing comp rep of the current model, keeping the
// persistent ids and the references of the elements it replaces: elements
// read with ids that are in use get new ones while the file is read (the
// session's duplication check, removed again on every way out), references
// to the old elements are moved to the new ones, the new contents replace
// the old (a B-rep keeps its body id) and the elements take their ids from
// the file back. The comp rep read is always loaded at once.
#ifndef Q3_READ_COMP_REP_FROM_MULTI_FILE_H
#define Q3_READ_COMP_REP_FROM_MULTI_FILE_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmCompRep;
}

// The file holds format 3 of version major.minor. 0 or 99 ("pzCompRep !=
// 0", "pcCompRepFileName != 0", "st_CheckCompRepTypeByFileName").
int q3_ReadCompRepFromMultiFile(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, const char* pcCompRepFileName,
                                int32_t iMajor, int32_t iMinor);

#endif
