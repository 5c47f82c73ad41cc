// Reading a component file (an MVQ package whose main member is a format-3
// document), and every component file it references, into a model session;
// and the multi-file form (".tbx"), the same documents as plain XML files
// whose references match "$PersistId".
//
// Every reader saves the session's on-demand loading flag, clears it for
// the read and restores it on every exit. Public entry points never throw:
// failures are on the error stack and give 99.
#ifndef Q3_READ_COMPONENT_FILE_H
#define Q3_READ_COMPONENT_FILE_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <vector>

class ComponentFileOperator;
class KfiComponentFileController;

namespace mox {
class KxmComponent;
class KxmModelSession;
} // namespace mox

// The top component goes to the output unless it is the model component
// (type 4), when the output stays null. The loaded components, the
// component-file version and the product id (-1 when absent or read as
// plain XML) are optional outputs. Without an operator, or with one whose
// files are packages, the file is a package; otherwise plain XML. A null
// operator reads through a local one without controller. 0 or 99.
int st_ReadComponentFile(ComponentFileOperator* pzOperator, mox::KxmModelSession* pzSession, const char* pcFileName,
                         bool bFlag, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                         std::vector<mox::KxmSmartPtr<mox::KxmComponent>>* pvecLoadedComponent,
                         int32_t* piVersion, int32_t* piProductId);

// Through a new operator on the controller (may be null); the controller's
// last-file product id is -1 before and the id found after the read.
int q3_ReadComponentFile3(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                          const char* pcFileName, bool bFlag, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                          int32_t* piVersion);
int q3_ReadComponentFile2(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                          const char* pcFileName, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                          int32_t* piVersion);
// A part only: -1 with (0, "not supported type of component file") for
// another top component.
int q3_ReadComponentFile(mox::KxmModelSession* pzSession, const char* pcFileName,
                         mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent);
// ".tbx" input. "pzModel != 0", "pcTopFileName != 0".
int q3_ReadComponentFromMultiFile(mox::KxmModelSession* pzSession, const char* pcTopFileName,
                                  mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent);

// Moves the user attributes (type 23) that belong to the loaded components
// themselves to the model component. Throws on failure.
void st_MoveUserAttributeToModel(mox::KxmModelSession* pzSession,
                                 const std::vector<mox::KxmSmartPtr<mox::KxmComponent>>& vecLoadedComponent);

#endif
