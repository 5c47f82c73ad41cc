// Writing a model session as a neutral file of format 3: an MVQ package
// whose main member is the format-3 document and whose further members are
// the B-rep and polygon representations.
#ifndef AX_WRITE_QOX3_MVQ_WITH_VERSION_H
#define AX_WRITE_QOX3_MVQ_WITH_VERSION_H

#include "mox_utility/base/KutVersionInfo.h"

#include <cstdint>

namespace mox {
class KxmModelSession;
}

namespace vuq {
class KelQox3MvqWriter;
class KelQox3XmlWriter;
} // namespace vuq

// Prepares the current model for the write, each failure ending the call
// (the preparation stays even when the write fails): the input/output
// option attribute from the switches, the healing option when the model has
// healed and has none, the model values on every comp rep. Then the
// package of the version, with "ProductId" and "HealedCount" when they are
// above 0; a model whose product id is not valid fails ("invalid
// ProductID") and no file is made. The session's on-demand loading flag is
// cleared for the write and restored on every exit. 0 or 99 ("pzModel !=
// 0", "pcFileName != 0").
int ax_WriteQox3MvqWithVersion(mox::KxmModelSession* pzModel, const char* pcFileName,
                               const KutVersionInfo& zVersion);
// Version 3.4.0.0.
int ax_WriteQox3Mvq(mox::KxmModelSession* pzModel, const char* pcFileName);

// The product id and the comp-rep writers "brep" and "PolygonRep", in that
// order. 0 or 99 ("pzXmlWriter != 0", "invalid ProductID").
int ax_ConfigureQox3XmlWriter(vuq::KelQox3XmlWriter* pzXmlWriter, int32_t iProductId);

// "ProductId" when the id is above 0, "HealedCount" when the model's
// execution count is. Throws on failure.
void st_AddOptionalMvqAttribute(vuq::KelQox3MvqWriter* pzMvqWriter, int32_t iProductId);

#endif
