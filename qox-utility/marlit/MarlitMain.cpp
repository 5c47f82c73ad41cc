/*
 * Runs one conversion from command line to written file. MarlitRun has st_ParseArguments fill a
 * CONVERTER_ARGUMENTS, starts the kernel, reads the top component by one of two routes, applies
 * the clean-ups asked for, settles the product id and calls the writer. Between these steps the
 * model stays in the kernel, so their order matters; the top component pointer and the product id
 * are handed on as locals. A failed read, clean-up or write ends the run at once with a message,
 * and two scope objects then clear the kernel and put the message callback back.
 */
#include "MarlitMain.h"

#include "MarlitCleanups.h"
#include "MarlitComponentInput.h"
#include "MarlitMessage.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_env.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace marlit {

namespace {

const int EXIT_OK = 0;
const int EXIT_FAILED = 1;
const int32_t DEFAULT_PRODUCT_ID = 100001;
const int32_t DEFAULT_SYSTEM = 100;

// SCAN_NONE (no digits) and SCAN_OUT_OF_RANGE are kept apart for -p: a bare "-p" is accepted,
// while "-p2147483648" is refused.
enum st_Scan { SCAN_NONE, SCAN_VALUE, SCAN_OUT_OF_RANGE };

// The number at the start of the text as "%ld" reads it (blanks, a sign,
// digits), but refusing values beyond 32 bits rather than wrapping them.
st_Scan st_ScanInt32(const char* acText, int32_t* piValue)
{
    const char* p = acText;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const char* acNumber = p;
    if (*p == '+' || *p == '-')
        ++p;
    // Checked before strtoll so that a lone sign gives SCAN_NONE instead of 0. Text after the
    // digits is ignored: "12abc" gives 12.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return SCAN_NONE;
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* acEnd = nullptr;
    const long long l = std::strtoll(acNumber, &acEnd, 10);
    // ERANGE catches what does not fit a long long, the comparisons what fits there but not in 32
    // bits. *piValue is untouched unless SCAN_VALUE is returned.
    if (errno == ERANGE || l < INT32_MIN || l > INT32_MAX)
        return SCAN_OUT_OF_RANGE;
    *piValue = static_cast<int32_t>(l);
    return SCAN_VALUE;
}

// Returns false so that the parser can print its reason and fail in one statement.
bool st_Refuse(const char* acText)
{
    st_ShowMessage(AX_MESSAGE_ERROR, acText);
    return false;
}

// Message kind and exit code are separate because they do not follow from each other: an
// information message ends a run with 0 or with 1.
int st_Exit(int iKind, const char* acText, int iExit)
{
    st_ShowMessage(iKind, acText);
    return iExit;
}

// The message callback of the run, the previous one back afterwards.
class st_MessageCallbackScope {
public:
    st_MessageCallbackScope() : m_pfnSaved(ax_SetMessageCallback(&st_PrintMessage)) {}
    ~st_MessageCallbackScope() { ax_SetMessageCallback(m_pfnSaved); }
    st_MessageCallbackScope(const st_MessageCallbackScope&) = delete;
    st_MessageCallbackScope& operator=(const st_MessageCallbackScope&) = delete;

private:
    AX_MESSAGE_CALLBACK m_pfnSaved;
};

// The kernel is cleared on every way out of the run, so that a failed run
// leaves no temporary directory behind (clearing a kernel that did not
// start changes nothing).
class st_KernelScope {
public:
    st_KernelScope() = default;
    ~st_KernelScope() { ax_clrall(); }
    st_KernelScope(const st_KernelScope&) = delete;
    st_KernelScope& operator=(const st_KernelScope&) = delete;
};

// The path ends with a separator or names a directory (also through a link).
bool st_NamesDirectory(const std::string& strPath)
{
    struct stat zStat = {};
    // A trailing separator counts even if nothing exists there, so "out/" is a directory without
    // asking the file system. If stat fails on any other name, the answer is false and a new
    // output file can be made.
    return strPath.empty() || strPath.back() == '/' || (::stat(strPath.c_str(), &zStat) == 0 && S_ISDIR(zStat.st_mode));
}

} // namespace

bool st_ParseArguments(int argc, char** argv, CONVERTER_ARGUMENTS* pzArgs)
{
    // All arguments are checked before the first takes effect, so a stray word at the end also
    // stops an earlier -d from setting the debug level.
    for (int i = 1; i < argc; ++i)
        if (argv[i] == nullptr || argv[i][0] != '-')
            return st_Refuse("bad argument");
    bool bInput = false;
    bool bOutput = false;
    for (int i = 1; i < argc; ++i) {
        const char* acArg = argv[i];
        // Only the letter after the dash selects the option; unknown letters, and a lone "-",
        // reach the default and are ignored.
        switch (acArg[1]) {
        case 'i':
        case 'o': {
            const bool bIn = acArg[1] == 'i';
            const char* acPath = acArg + 2;
            // The longest accepted path is 259 bytes, which leaves one for the NUL; 260 is refused
            // here, so snprintf below does not cut a path.
            if (std::strlen(acPath) >= static_cast<size_t>(MARLIT_PATH_SIZE))
                return st_Refuse(bIn ? "too long input top component file path" : "too long output QOX path");
            char* acTarget = bIn ? pzArgs->inputPath : pzArgs->outputPath;
            std::snprintf(acTarget, MARLIT_PATH_SIZE, "%s", acPath);
            (bIn ? bInput : bOutput) = true;
            break;
        }
        case 't':
            pzArgs->removeChildComponents = 1;
            break;
        case 'r':
            pzArgs->removeSuppressedInstances = 1;
            break;
        case 'h':
            pzArgs->copyHealingOption = 1;
            break;
        case 'p': {
            // Starts from the value so far: a later "-p" without digits keeps an earlier id, while
            // "-p0" puts it back to "not given" and skips the parser's check.
            int32_t iId = pzArgs->productId;
            const st_Scan e = st_ScanInt32(acArg + 2, &iId);
            // A value the product-id parser refuses would be written as
            // systems 100/100 without a word: refuse it here.
            if (e == SCAN_OUT_OF_RANGE || (e == SCAN_VALUE && iId != 0 && ax_ParseProductID(iId, nullptr, nullptr) != 0)) {
                const std::string strText = std::string("invalid product ID [") + acArg + "]";
                return st_Refuse(strText.c_str());
            }
            if (e == SCAN_VALUE)
                pzArgs->productId = iId;
            break;
        }
        case 'd': {
            int32_t iLevel = 0;
            // A missing or out-of-range level becomes 0 and does not fail the parse.
            if (st_ScanInt32(acArg + 2, &iLevel) != SCAN_VALUE)
                iLevel = 0;
            ax_SetDebugLevel(iLevel);
            break;
        }
        default:
            break;
        }
    }
    if (!bInput)
        return st_Refuse("input top component file name is not specified");
    if (!bOutput)
        return st_Refuse("outout QOX file name is not specified");
    return true;
}

} // namespace marlit

int MarlitRun(int argc, char** argv)
{
    using namespace marlit;
    // Installed before parsing, so that refused arguments are also printed through
    // st_PrintMessage.
    const st_MessageCallbackScope zCallback;

    CONVERTER_ARGUMENTS zArgs;
    // The parser only writes options it meets; zero must already mean "not given" for the rest.
    std::memset(&zArgs, 0, sizeof zArgs);
    if (!st_ParseArguments(argc, argv, &zArgs)) {
        st_ShowMessage(AX_MESSAGE_ERROR, "Failed to parse arguments");
        usage();
        return EXIT_FAILED;
    }
    // Declared after zCallback and so destroyed before it: the kernel is cleared while the run's
    // callback is still installed.
    const st_KernelScope zKernel;
    if (ax_inienv() != 0)
        return st_Exit(AX_MESSAGE_ERROR, "Failed to initialize VUQ environment", EXIT_FAILED);
    ax_SetCharacterSetMode(KXU_CHARSET_UTF8);
    if (ax_SwitchPartWiseConversion(1) != 0)
        return st_Exit(AX_MESSAGE_ERROR, "failed to set switch", EXIT_FAILED);

    int32_t iProductId = DEFAULT_PRODUCT_ID;
    mox::KxmComponent* pzTop = nullptr;
    // Both routes leave the top component in pzTop, possibly null after a successful read. Only
    // the single-file route can replace the default product id.
    if (st_IsMultiFileComponentPath(zArgs.inputPath)) {
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            return st_Exit(AX_MESSAGE_ERROR, "q3_GetModel", EXIT_FAILED);
        const std::string strPath = st_ConvertCommandLinePath(zArgs.inputPath);
        mox::KxmSmartPtr<mox::KxmComponent> pzRead;
        if (q3_ReadComponentFromMultiFile(pzSession, strPath.c_str(), &pzRead) != 0)
            return st_Exit(AX_MESSAGE_ERROR, "failed to read component file", EXIT_FAILED);
        pzTop = pzRead.Get();
        if (pzTop != nullptr) {
            const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzTop->GetCurrentOccTree();
            if (q3_AttachModelOccTree(pzSession, pzTree.Get()) != 0)
                return st_Exit(AX_MESSAGE_ERROR, "q3_AttachModelOccTree", EXIT_FAILED);
        }
    } else {
        ComponentSet setComponentsRead;
        int32_t iFileProductId = -1;
        if (!st_ReadComponentFile(zArgs.inputPath, &iFileProductId, &pzTop, setComponentsRead, false))
            return st_Exit(AX_MESSAGE_ERROR, "failed to read component file", EXIT_FAILED);
        // -1, set before the read, marks a file that supplied no id; such a file gets 100001.
        iProductId = iFileProductId == -1 ? DEFAULT_PRODUCT_ID : iFileProductId;
    }

    if (pzTop == nullptr) {
        ax_CnvHealingOptionV2ToV3();
        ax_CnvQox3IOOptionV2ToV3();
        ax_ResetSwitchByOrgSwitch();
    }
    if (zArgs.removeSuppressedInstances != 0 && !st_RemoveSuppressInstance())
        return st_Exit(AX_MESSAGE_ERROR, "failed to remove suppress instance", EXIT_FAILED);
    // Runs after suppressed instances are removed, so geometry is looked for in what remains.
    // Finding none is a success that ends before any output is opened.
    if (zArgs.removeChildComponents != 0) {
        bool bHasGeometry = false;
        if (!st_RemoveChildComponent(pzTop, &bHasGeometry))
            return st_Exit(AX_MESSAGE_ERROR, "st_RemoveChildComponent", EXIT_FAILED);
        if (!bHasGeometry)
            return st_Exit(AX_MESSAGE_INFO, "QOX file is not created, because top component has no geometry.)",
                           EXIT_OK);
    }
    if (zArgs.copyHealingOption != 0 && !st_CopyHealingOptionToModel())
        return st_Exit(AX_MESSAGE_INFO, "failed to copy healing-option to model", EXIT_FAILED);

    // The command line wins over the file's id, which wins over the default: with neither given,
    // 100001 is used.
    if (zArgs.productId != 0)
        iProductId = zArgs.productId;
    int32_t iSource = DEFAULT_SYSTEM;
    int32_t iTarget = DEFAULT_SYSTEM;
    ax_ParseProductID(iProductId, &iSource, &iTarget);
    int32_t iExecutionType = 0;
    ax_GetModelExecutionType(ax_GetModel(), &iExecutionType);

    const std::string strOutput = st_ConvertCommandLinePath(zArgs.outputPath);
    // A directory is no output file; the kernel would put a file of its own
    // naming into it and report success.
    if (st_NamesDirectory(strOutput))
        return st_Exit(AX_MESSAGE_ERROR, "Failed to write QOX", EXIT_FAILED);
    // The writer runs only if this call returns 0. iRc carries the result of whichever call came
    // last, so both failures end in the same message.
    int iRc = ax_stflwt(strOutput.c_str(), iSource, iExecutionType, iProductId, 0, 0, 0);
    if (iRc == 0) {
        // The user's switch variables over the defaults, once the model's
        // systems are known and before the writer uses the switches.
        ax_SetSwitchByEnvironment();
        iRc = ax_WriteQoxWithPreProces(0);
    }
    if (iRc != 0)
        return st_Exit(AX_MESSAGE_ERROR, "Failed to write QOX", EXIT_FAILED);
    return EXIT_OK;
}
