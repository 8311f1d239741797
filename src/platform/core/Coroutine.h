// The one place that picks the coroutine support of the standard library in use:
// libstdc++ and newer libc++ have <coroutine>; the libc++ 13 of the web toolchain
// only has <experimental/coroutine>. Everything else names `coro::`.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif
