// The converter's input: a top component file, or a reading-direction file
// that names it, read into the kernel's current model with every component
// file it references. References are permanent ids; the converter resolves
// each to a component already read, else to a file of the reading-direction
// table, else to "<id>.tbk" beside the top file. No name leaves the top
// file's directory, and a reference back into a file still being read (a
// cyclic assembly) fails the read.
#ifndef MARLIT_COMPONENT_INPUT_H
#define MARLIT_COMPONENT_INPUT_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class KfiComponentFileController;

namespace mox {
class KxmComponent;
class KxmModelSession;
} // namespace mox

namespace marlit {

class ReadingDirection;

using ComponentSet = std::set<mox::KxmComponent*>;
using PropertyMap = std::map<std::string, std::string>;

// Referenced files nest at most this deep below the top file.
const int MARLIT_MAX_REFERENCE_DEPTH = 64;

// The user data of the controller during one read.
struct COMPONENT_FILE_READ_CONTEXT {
    KfiComponentFileController* controller = nullptr;
    ComponentSet* componentsRead = nullptr;
    // The top input's directory with its final separator; empty for none.
    std::string directory;
    const ReadingDirection* readingDirection = nullptr;
    bool mergeExisting = false;
    // Files read through the callback, outermost first.
    std::vector<std::string> filesInRead;
    // A reference failed and said why: the reads it fails name no file.
    bool referenceFailed = false;
};

// Reads the input; *piProductId (when given) the last file's product id or
// -1, *ppzTop (when given) the top component or null. Failures are shown.
bool st_ReadComponentFile(const char* acPath, int32_t* piProductId, mox::KxmComponent** ppzTop,
                          ComponentSet& setComponentsRead, bool bMergeExisting);

// The controller's resolve callback: 0 resolved; 1 the default search
// failed; 2 reading the file failed (also a cycle or too deep a nesting);
// 3 no usable file name, or the properties could not be set.
int32_t st_ResolveComponentRefCallback(void* pContext, mox::KxmModelSession* pzSession, const char* acReference,
                                       mox::KxmSmartPtr<mox::KxmComponent>* ppzOut);

// The component file of the id, empty when there is none. A table name that
// is not a plain file name counts as no file.
std::string st_ResolveTbkName(const ReadingDirection& zTable, const char* acId);

bool st_SetComponentProperty(mox::KxmComponent* pzComponent, const ReadingDirection& zTable, bool bMergeExisting);

typedef int (*MARLIT_TEXT_GETTER)(mox::KxmComponent* pzComponent, int nBuffer, int* pnLength, char* acBuffer);
// 0 read, -1 absent, 1 or 2 the getter failed (shown).
int st_GetTextProperty(mox::KxmComponent* pzComponent, MARLIT_TEXT_GETTER pfnGetter, std::string& strOut);
bool st_GetComponentSystemProperties(mox::KxmComponent* pzComponent, PropertyMap& mapOut);
// Replaces the removable system properties by the map's ("Name" is kept
// unless the map gives one). When a setter fails, the old values are put
// back.
bool st_SetComponentSystemProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties);
bool st_GetComponentUserProperties(mox::KxmComponent* pzComponent, PropertyMap& mapOut);
// Replaces the user attributes by the map's: the new ones are made first,
// the old ones go only when all new ones exist.
bool st_SetComponentUserProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties);

bool st_AttachComponentToModel(mox::KxmModelSession* pzSession, mox::KxmComponent* pzComponent);

// The extension of the file name is ".tbx" in any case.
bool st_IsMultiFileComponentPath(const char* acPath);

// A path of the command line in the current character-set mode (taken from
// the ANSI code page) with "\" turned into "/".
std::string st_ConvertCommandLinePath(const char* acPath);

namespace ComponentFileFuncs {
bool GetComponentPermanentId(mox::KxmComponent* pzComponent, std::string& strOut);
bool GetComponentName(mox::KxmComponent* pzComponent, std::string& strOut);
bool GetComponentNativeFileName(mox::KxmComponent* pzComponent, std::string& strOut);
bool GetComponentUserProperty(mox::KxmComponent* pzComponent, PropertyMap& mapOut);
bool SetComponentUserProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties);
// The component of the model's single top tree; null otherwise.
mox::KxmComponent* GetTopComponent(mox::KxmModelSession* pzSession);
} // namespace ComponentFileFuncs

} // namespace marlit

#endif
