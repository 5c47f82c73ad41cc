// The format-3 reader's side of the model's event listener: the reader
// options, copied in and out whole, and the reader-listener part itself.
// Each asserts the model, its format-3 entity and its KevEventListener, and
// gives 99 when one is missing.
#ifndef AX_MODEL_QOX3_READER_OPTION_H
#define AX_MODEL_QOX3_READER_OPTION_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KelQox3XmlReaderEventListener;
struct KevQox3ReaderOption;
} // namespace vuq

// 99 also for a null output ("pzOption != 0").
int ax_GetModelQox3ReaderOption(const _AX_MODEL* pzModel, vuq::KevQox3ReaderOption* pzOption);
int ax_SetModelQox3ReaderOption(_AX_MODEL* pzModel, const vuq::KevQox3ReaderOption& zOption);
// 99 also for a null output ("ppzListener != 0").
int ax_GetModelQox3XmlReaderEventListener(const _AX_MODEL* pzModel,
                                          vuq::KelQox3XmlReaderEventListener** ppzListener);

#endif
