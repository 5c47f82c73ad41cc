// Reading a neutral file of version 3 into a model session, the
// configuration of every format-3 XML reader of the kernel, and what the
// document says about the file moved into the model afterwards.
#ifndef AX_READ_QOX3_MVQ_H
#define AX_READ_QOX3_MVQ_H

#include "mox_model/object/KxmModelSession.h"

namespace mox {
class KelQox3XmlReader;
}

// The package into the session: attributes, main document, model data,
// healing and input/output options. Keep flags (the XML reader's second
// option, which the B-rep member reader consults) keeps the UV-created bits
// of the comp reps read. The session's on-demand loading flag is cleared for
// the read and restored on every exit. 0 or 99 ("pzModel != 0",
// "pcFileName != 0").
int ax_ReadQox3Mvq(mox::KxmModelSession* pzModel, const char* pcFileName, bool bKeepFlags);

// The current model's listener, the comp-rep reading strategy, and the
// "brep" and "PolygonRep" comp-rep readers the reader option asks for.
// 0 or 99.
int ax_ConfigureQox3XmlReader(mox::KelQox3XmlReader* pzReader);

// The reader's product id (source and target systems, when valid) and file
// version into the current model. 0 or 99 ("pzReader != 0", "pzModel != 0").
int ax_SetModelDataFromQox3XmlReader(mox::KelQox3XmlReader* pzReader);

// The warning callback gets "Can't open this file. This file is secured"
// (1 when that fails) and an error record "Fail to read secured QOX." is
// stored in the model (2 when that fails); else 0.
int ax_OnReadEncryptedQox();

// Clears bit 2 of "$PreprocessedFlags" on the comp rep of every body of the
// current model. 0 or 99.
int st_ClearUvCreatedFlag();

#endif
