// What a screen reader asks of a window through UI Automation, printed one
// element a line (JSON): the top-level window of the given title, then its
// elements depth first, each with its control type, name and value. A
// question the system cannot answer is a line of its own, {"error": ...},
// with the question and its HRESULT, and the walk goes on where it can.
//
//   uia_view.exe [--window] TITLE     --window: the window's own element alone
//
// It asks through UI Automation's node functions (uiautomationcore.dll),
// the interface that Windows' own IUIAutomation client stands on, loaded
// from System32 at run time.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <ole2.h>
#include <string>
#include <windows.h>

namespace {

// UI Automation's types and identifiers as Microsoft documents them:
// MinGW-w64's headers lack the most of them, and its uiautomationcoreapi.h
// does not compile as C++.
using HUIANODE = struct UiaNode*;
using PROPERTYID = int;
using PATTERNID = int;
enum NavigateDirection { NavigateDirection_NextSibling = 1, NavigateDirection_FirstChild = 3 };
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID AutomationIdProperty = 30011;
constexpr PROPERTYID ValueValueProperty = 30045;
constexpr PROPERTYID IsSelectedProperty = 30079;
constexpr int TreeScopeElement = 1;
constexpr int ConditionTrue = 0;

struct UiaCondition {
    int conditionType;
};
struct UiaCacheRequest {
    UiaCondition* viewCondition;
    int scope;
    PROPERTYID* properties;
    int propertyCount;
    PATTERNID* patterns;
    int patternCount;
    int elementMode;  // AutomationElementMode_Full
};

using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, PROPERTYID, VARIANT*);
using Navigate = HRESULT(WINAPI*)(HUIANODE, NavigateDirection, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT*, HUIANODE*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);

struct Uia {
    NodeFromHandle nodeFromHandle;
    GetPropertyValue getPropertyValue;
    Navigate navigate;
    NodeFromVariant nodeFromVariant;
    NodeRelease nodeRelease;
};

// The question being asked, for the one left unanswered, and how many
// were asked: the bound is on one question, not on the walk.
std::atomic<const char*> Asking{"the window's element"};
std::atomic<int> Asked{0};

void Ask(const char* question)
{
    Asking = question;
    ++Asked;
}

std::string Utf8(const wchar_t* text, int length)
{
    std::string out(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), int(out.size()), nullptr, nullptr);
    return out;
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void Error(const char* question, HRESULT result)
{
    std::printf("{\"error\": %s, \"hresult\": \"0x%08lx\"}\n", Json(question).c_str(),
                static_cast<unsigned long>(result));
}

// A property as JSON: a string, a number or a flag; null where the element
// has none (UI Automation's "not supported" is an object, not a value).
std::string Property(const Uia& uia, HUIANODE node, PROPERTYID id, const char* question)
{
    VARIANT value;
    VariantInit(&value);
    Ask(question);
    const HRESULT result = uia.getPropertyValue(node, id, &value);
    std::string out = "null";
    if (FAILED(result)) {
        Error(question, result);
    } else if (value.vt == VT_BSTR) {
        out = Json(Utf8(value.bstrVal, int(SysStringLen(value.bstrVal))));
    } else if (value.vt == VT_I4) {
        out = std::to_string(value.lVal);
    } else if (value.vt == VT_BOOL) {
        out = value.boolVal ? "true" : "false";
    }
    VariantClear(&value);
    return out;
}

void Print(const Uia& uia, HUIANODE node, int depth)
{
    const std::string type = Property(uia, node, ControlTypeProperty, "the control type");
    const std::string name = Property(uia, node, NameProperty, "the name");
    const std::string id = Property(uia, node, AutomationIdProperty, "the automation id");
    const std::string value = Property(uia, node, ValueValueProperty, "the value");
    const std::string selected = Property(uia, node, IsSelectedProperty, "whether it is selected");
    std::printf("{\"depth\": %d, \"type\": %s, \"name\": %s, \"id\": %s, \"value\": %s, \"selected\": %s}\n", depth,
                type.c_str(), name.c_str(), id.c_str(), value.c_str(), selected.c_str());
}

// The node UiaNavigate found in a direction, or null (none there, or the
// question failed, which is printed).
HUIANODE Next(const Uia& uia, HUIANODE node, NavigateDirection direction)
{
    UiaCondition all{ConditionTrue};
    UiaCacheRequest request{&all, TreeScopeElement, nullptr, 0, nullptr, 0, 1};
    SAFEARRAY* found = nullptr;
    BSTR structure = nullptr;
    const char* question = direction == NavigateDirection_FirstChild ? "the first child" : "the next sibling";
    Ask(question);
    const HRESULT result = uia.navigate(node, direction, &all, &request, &found, &structure);
    SysFreeString(structure);
    if (FAILED(result)) {
        Error(question, result);
        return nullptr;
    }
    if (!found) return nullptr;
    HUIANODE next = nullptr;
    LONG index[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    if (SUCCEEDED(SafeArrayGetElement(found, index, &element))) uia.nodeFromVariant(&element, &next);
    VariantClear(&element);
    SafeArrayDestroy(found);
    return next;
}

void Walk(const Uia& uia, HUIANODE node, int depth, bool children)
{
    Print(uia, node, depth);
    if (!children || depth > 32) return;  // past 32: a cycle in a provider's tree, not a window's
    for (HUIANODE child = Next(uia, node, NavigateDirection_FirstChild); child;) {
        Walk(uia, child, depth + 1, true);
        HUIANODE sibling = Next(uia, child, NavigateDirection_NextSibling);
        uia.nodeRelease(child);
        child = sibling;
    }
}

struct Request {
    Uia uia;
    HWND window;
    bool children;
};

DWORD WINAPI Answer(void* parameter)
{
    const Request& request = *static_cast<Request*>(parameter);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HUIANODE root = nullptr;
    const HRESULT result = request.uia.nodeFromHandle(request.window, &root);
    if (FAILED(result)) {
        Error(Asking, result);
        return 1;
    }
    Walk(request.uia, root, 0, request.children);
    request.uia.nodeRelease(root);
    CoUninitialize();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool children = !(argc == 3 && std::wcscmp(argv[1], L"--window") == 0);
    if (argc != (children ? 2 : 3)) {
        std::fprintf(stderr, "usage: uia_view.exe [--window] TITLE\n");
        return 2;
    }
    // Each answer as it comes: a question left unanswered ends the program.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!core) {
        Error("uiautomationcore.dll", HRESULT_FROM_WIN32(GetLastError()));
        return 1;
    }
    const auto function = [core](const char* name) { return reinterpret_cast<void*>(GetProcAddress(core, name)); };
    Request request{{reinterpret_cast<NodeFromHandle>(function("UiaNodeFromHandle")),
                     reinterpret_cast<GetPropertyValue>(function("UiaGetPropertyValue")),
                     reinterpret_cast<Navigate>(function("UiaNavigate")),
                     reinterpret_cast<NodeFromVariant>(function("UiaHUiaNodeFromVariant")),
                     reinterpret_cast<NodeRelease>(function("UiaNodeRelease"))},
                    FindWindowW(nullptr, argv[argc - 1]),
                    children};
    const Uia& uia = request.uia;
    if (!uia.nodeFromHandle || !uia.getPropertyValue || !uia.navigate || !uia.nodeFromVariant || !uia.nodeRelease) {
        Error("uiautomationcore.dll's node functions", E_NOTIMPL);
        return 1;
    }
    if (!request.window) {
        Error("a window of that title", HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
        return 1;
    }
    // Bounded: a system that never answers a question (Wine 8.0 asked for a
    // window's first child) is told from one that answers slowly, by 10 s
    // without an answer.
    HANDLE thread = CreateThread(nullptr, 0, Answer, &request, 0, nullptr);
    for (int asked = Asked, quiet = 0; WaitForSingleObject(thread, 1000) == WAIT_TIMEOUT;) {
        quiet = Asked == asked ? quiet + 1 : 0;
        asked = Asked;
        if (quiet == 10) {
            Error(Asking, HRESULT_FROM_WIN32(ERROR_TIMEOUT));
            TerminateProcess(GetCurrentProcess(), 3);
        }
    }
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    return int(code);
}
