#include "LineaOrdenesFixture.h"

#include <sys/stat.h>

namespace {

class ComprobarPosix : public EngineTest {
protected:
    void SetUp() override { useLocalDatabase("CREATE TABLE CLIENTES (ID INTEGER);"); }
};

} // namespace

// A FIFO at the flat file's name would hold an open that waits for a writer: it is refused as
// opened, at once.
TEST_F(ComprobarPosix, AFifoOrADeviceIsRefusedWithoutWaiting) {
    const std::string fifo = m_dir / "plano";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& plano : {fifo, std::string("/dev/zero")}) {
        const TResultado r =
            ejecutar({"comprobar", "--tabla", "CLIENTES", "--archivo-plano", plano});
        EXPECT_EQ(r.Estado, 1);
        EXPECT_EQ(r.Errores,
                  "CLIENTES: no se pudo leer el archivo plano " + plano + ": not a regular file\n");
    }
}
