// Entry point of the B-rep dump plug-in. The host asks for the module header first.
extern "C" __attribute__((visibility("default"))) const void* zyqm_get_header()
{
    // No methods are registered yet, so there is no header to hand out.
    return nullptr;
}
