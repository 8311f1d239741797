// The baseline of the ranking benchmark: cpp-httplib alone, set up as the
// ranking server sets it up (thread pool, keep-alive, no delay), answering
// every request with 200 and a small JSON body. Usage: rank_bare PORT_FILE [THREADS]
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: rank_bare PORT_FILE [THREADS]\n");
        return 2;
    }
    const size_t threads = argc > 2 ? std::stoul(argv[2]) : 64;
    httplib::Server http;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_keep_alive_max_count(10000);
    http.set_tcp_nodelay(true);
    const auto ok = [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ok\":true}", "application/json");
    };
    http.Get(".*", ok);
    http.Post(".*", ok);
    const int port = http.bind_to_any_port("127.0.0.1");
    if (port < 0) return 1;
    std::ofstream(argv[1]) << port << "\n";
    return http.listen_after_bind() ? 0 : 1;
}
