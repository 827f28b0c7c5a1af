<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1: Help</source>
        <translation>%1: ayuda</translation>
    </message>
    <message>
        <source>What %1 answers, what its boxes take, its messages and a worked example. Escape closes this window.</source>
        <translation>Qué responde %1, qué admiten sus casillas, sus mensajes y un ejemplo resuelto. Esc cierra esta ventana.</translation>
    </message>
    <message>
        <source>Help of %1</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>El texto de la ayuda; las flechas y Re Pág y Av Pág lo recorren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Cierra la ayuda.</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>What the answer can read</source>
        <translation>Qué puede mostrar la respuesta</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. The lists are emptied, which gives that memory back, and the program goes on.</source>
        <translation>una respuesta necesitaba más memoria de la que le quedaba al ordenador. Las listas se vacían, lo que libera esa memoria, y el programa continúa.</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. What it had taken is given back, and the program goes on.</source>
        <translation>una respuesta necesitaba más memoria de la que le quedaba al ordenador. Lo que había ocupado se libera, y el programa continúa.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Buttons and keys</source>
        <translation>Botones y teclas</translation>
    </message>
    <message>
        <source>The form's RUN button works out the answer, CLEAR empties its boxes and lists, and EXIT closes the program.</source>
        <translation>El botón RUN de la ventana calcula la respuesta, CLEAR vacía sus casillas y listas, y EXIT cierra el programa.</translation>
    </message>
    <message>
        <source>Tab moves to the next box or button, Shift+Tab to the one before.</source>
        <translation>Tab pasa a la casilla o al botón siguiente, y Mayús+Tab, al anterior.</translation>
    </message>
    <message>
        <source>Return or Space clicks the button that has the focus. No button is clicked by Return or Escape in a box.</source>
        <translation>Intro o Espacio pulsa el botón que tiene el foco. En una casilla, ni Intro ni Esc pulsan ningún botón.</translation>
    </message>
    <message>
        <source>F1 opens this help; Escape or Ctrl+W closes it.</source>
        <translation>F1 abre esta ayuda; Esc o Ctrl+W la cierra.</translation>
    </message>
    <message>
        <source>Ctrl+W or Ctrl+Q closes the program, as its EXIT button does.</source>
        <translation>Ctrl+W o Ctrl+Q cierra el programa, igual que su botón EXIT.</translation>
    </message>
</context>
<context>
    <name>test</name>
    <message>
        <source>Whether a whole number N is prime, and if it is not, the smallest prime that divides it. The test divides N by 2, then by every whole number from 3 up to the square root of N.</source>
        <extracomment>answers</extracomment>
        <translation>Si un número entero N es primo y, si no lo es, el menor primo que lo divide. El test divide N entre 2 y después entre cada número entero desde 3 hasta la raíz cuadrada de N.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 9999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 2 a 9999999999. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N has no divisor but 1 and itself.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>N no tiene más divisores que 1 y él mismo.</translation>
    </message>
    <message>
        <source>N is even and larger than 2.</source>
        <extracomment>shows "NOT A PRIME NUMBER : DIVISIBLE BY 2"</extracomment>
        <translation>N es par y mayor que 2.</translation>
    </message>
    <message>
        <source>N is odd and not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "NOT A PRIME NUMBER: DIVISIBLE BY"</extracomment>
        <translation>N es impar y no es primo; el número que sigue a BY es su menor factor primo.</translation>
    </message>
    <message>
        <source>N is larger than 9999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N es mayor que 9999999999. La casilla N se vacía; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 2. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; = 2"</extracomment>
        <translation>N no es un número entero, o es menor que 2. La casilla N se vacía; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>Type 91 as N and click R  U  N. The answer reads "NOT A PRIME NUMBER: DIVISIBLE BY 7", since 91 = 7 x 13.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 91 en la casilla N y pulse R  U  N. La respuesta muestra "NOT A PRIME NUMBER: DIVISIBLE BY 7", ya que 91 = 7 x 13.</translation>
    </message>
</context>
<context>
    <name>upstep</name>
    <message>
        <source>The smallest prime greater than a whole number N.</source>
        <extracomment>answers</extracomment>
        <translation>El menor número primo mayor que un número entero N.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 999999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 999999999999. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>N is larger than 999999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N es mayor que 999999999999. La casilla N se vacía; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>Type 24 as N and click R U N. UPSTEP (N) reads "29": 25 = 5 x 5, 26 and 28 are even and 27 = 3 x 3 x 3.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 24 en la casilla N y pulse R U N. UPSTEP (N) muestra "29": 25 = 5 x 5, 26 y 28 son pares y 27 = 3 x 3 x 3.</translation>
    </message>
</context>
<context>
    <name>decompose</name>
    <message>
        <source>The prime factors of a whole number N, in rising order and each as often as it divides N, printed on the form below the box as a product such as 2 * 2 * 3. A prime N prints as itself alone, and N = 1 prints 1.</source>
        <extracomment>answers</extracomment>
        <translation>Los factores primos de un número entero N, en orden creciente y cada uno repetido tantas veces como divide a N, escritos en la ventana, debajo de la casilla, como un producto del tipo 2 * 2 * 3. Si N es primo, se escribe solo el propio N, y para N = 1 se escribe 1.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1111111111. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 1111111111. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the form holds no product.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y la ventana no muestra ningún producto.</translation>
    </message>
    <message>
        <source>N is larger than 1111111111. N is emptied, and the form holds no product.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N es mayor que 1111111111. La casilla N se vacía y la ventana no muestra ningún producto.</translation>
    </message>
    <message>
        <source>Type 360 as N and click FACTOR. The form prints "2 * 2 * 2 * 3 * 3 * 5".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 360 en la casilla N y pulse FACTOR. La ventana muestra "2 * 2 * 2 * 3 * 3 * 5".</translation>
    </message>
</context>
<context>
    <name>pairscan</name>
    <message>
        <source>The first 20 pairs of twin primes, primes p and p + 2, whose smaller member is at least N. The search looks no further than N + 1000000.</source>
        <extracomment>answers</extracomment>
        <translation>Los 20 primeros pares de primos gemelos, es decir, de primos p y p + 2, cuyo menor elemento es mayor o igual que N. La búsqueda no va más allá de N + 1000000.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 99000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 99000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is larger than 99000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N es mayor que 99000000. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The list begins with "101      103" and "107      109", and its twentieth pair is "617      619".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 100 en la casilla N y pulse R  U  N. La lista empieza por "101      103" y "107      109", y su vigésimo par es "617      619".</translation>
    </message>
</context>
<context>
    <name>zelphine</name>
    <message>
        <source>Every prime p from A to B for which 2p + 1 is prime too, each on a line with its partner 2p + 1. The range B - A is at most 10000.</source>
        <extracomment>answers</extracomment>
        <translation>Cada número primo p de A a B para el que 2p + 1 también es primo, cada uno en una línea junto a su compañero 2p + 1. La amplitud B - A del intervalo es como máximo 10000.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 99999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>el comienzo del intervalo, un número entero de 1 a 99999999. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A and at most A + 10000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>el final del intervalo, un número entero mayor que A y como máximo A + 10000.</translation>
    </message>
    <message>
        <source>A is larger than 99999999. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>A es mayor que 99999999. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B no es mayor que A. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is more than 10000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B-A  MAX. 10000"</extracomment>
        <translation>B supera a A en más de 10000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 1 as A and 30 as B, and click R  U  N. The list holds six lines, from "2                5" to "29                59": the primes 2, 3, 5, 11, 23 and 29.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 1 en la casilla A y 30 en la casilla B, y pulse R  U  N. La lista tiene seis líneas, de "2                5" a "29                59": los primos 2, 3, 5, 11, 23 y 29.</translation>
    </message>
</context>
<context>
    <name>desert</name>
    <message>
        <source>The widest gap between two consecutive primes from A to B: the two primes and how many numbers that are not prime lie between them, in one sentence. The first gap is measured from 2 when A is 1 or 2, from A itself when A is any other odd number, and from A + 1 when A is any other even number.</source>
        <extracomment>answers</extracomment>
        <translation>El mayor hueco entre dos primos consecutivos de A a B: los dos primos y cuántos números no primos hay entre ellos, en una sola frase. El primer hueco se mide desde 2 cuando A es 1 o 2, desde el propio A cuando A es cualquier otro número impar, y desde A + 1 cuando A es cualquier otro número par.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 10000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>el comienzo del intervalo, un número entero de 1 a 10000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A, at most 10000000 and at most A + 100000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>el final del intervalo, un número entero mayor que A y no mayor que 10000000 ni que A + 100000.</translation>
    </message>
    <message>
        <source>the sentence of the widest gap, as BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</source>
        <extracomment>shows "BETWEEN"</extracomment>
        <translation>la frase del mayor hueco, por ejemplo BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</translation>
    </message>
    <message>
        <source>the range holds one prime only, at its start, so there is no gap to measure.</source>
        <extracomment>shows "THERE IS ONLY ONE PRIME NUMBER:"</extracomment>
        <translation>el intervalo contiene un solo primo, en su comienzo, así que no hay ningún hueco que medir.</translation>
    </message>
    <message>
        <source>the range holds no prime at all.</source>
        <extracomment>shows "THERE IS NO PRIME NUMBER"</extracomment>
        <translation>el intervalo no contiene ningún número primo.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>A no es un número entero, o es menor que 1. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>A is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. A = 10000000"</extracomment>
        <translation>A es mayor que 10000000. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>B no es un número entero, o es menor que 1. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>B is more than 100000 above A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. INTERVAL = 100000"</extracomment>
        <translation>B supera a A en más de 100000. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B no es mayor que A. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>B is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. B = 10000000"</extracomment>
        <translation>B es mayor que 10000000. Se vacían las dos casillas; la respuesta conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>Type 1 as A and 100 as B, and click R U N. The answer reads "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES": 90 to 96 are not prime.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 1 en la casilla A y 100 en la casilla B, y pulse R U N. La respuesta muestra "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES": los números de 90 a 96 no son primos.</translation>
    </message>
</context>
<context>
    <name>sweeper</name>
    <message>
        <source>Every prime from a lower limit to an upper limit, one to a line, and how many there are. The range is at most 10000 wide; a range that starts at 0 or 1 starts at 2.</source>
        <extracomment>answers</extracomment>
        <translation>Todos los números primos desde un límite inferior hasta un límite superior, uno por línea, y cuántos son. El intervalo tiene una amplitud de 10000 como máximo; un intervalo que empieza en 0 o en 1 se toma desde 2.</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "LOWER LIMIT ="</extracomment>
        <translation>un número entero de 0 a 1000000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>a whole number greater than the lower limit and at most 10000 above it.</source>
        <extracomment>box "UPPER LIMIT ="</extracomment>
        <translation>un número entero mayor que el límite inferior y que no lo supera en más de 10000.</translation>
    </message>
    <message>
        <source>the lower limit is not a whole number, or it is less than 0. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "LOWER LIMIT MUST BE AN INTEGER &gt; = 0"</extracomment>
        <translation>el límite inferior no es un número entero, o es menor que 0. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>the upper limit is not a whole number, or it is less than 1. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>el límite superior no es un número entero, o es menor que 1. Se vacía la casilla del límite superior y la lista queda vacía.</translation>
    </message>
    <message>
        <source>the upper limit is more than 10000 above the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "INTERVAL TOO LARGE !"</extracomment>
        <translation>el límite superior supera al inferior en más de 10000. Se vacía la casilla del límite superior y la lista queda vacía.</translation>
    </message>
    <message>
        <source>the lower limit is larger than 1000000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TO LARGE !"</extracomment>
        <translation>el límite inferior es mayor que 1000000000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>the upper limit is not greater than the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE &gt; LOWER LIMIT !"</extracomment>
        <translation>el límite superior no es mayor que el inferior. Se vacía la casilla del límite superior y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 0 as the lower limit and 30 as the upper limit, and click FIND   PRIME   NUMBERS. The list holds the ten primes from "2" to "29", and PRIME NUMBERS IN THE RANGE reads "10".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 0 como límite inferior y 30 como límite superior, y pulse FIND   PRIME   NUMBERS. La lista contiene los diez primos de "2" a "29", y PRIME NUMBERS IN THE RANGE muestra "10".</translation>
    </message>
</context>
<context>
    <name>fortyone</name>
    <message>
        <source>The values of x^2 - x + 41 for every whole number x from A to B, one to a line, each with its verdict: prime, or its smallest prime factor; and how many of them are prime. The values are prime for every x from 1 to 40.</source>
        <extracomment>answers</extracomment>
        <translation>Los valores de x^2 - x + 41 para cada número entero x de A a B, uno por línea, cada uno con su veredicto: primo, o su menor factor primo; y cuántos de ellos son primos. Los valores son primos para todo x de 1 a 40.</translation>
    </message>
    <message>
        <source>the first x, a whole number from 1 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>el primer x, un número entero de 1 a 50000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>the last x, a whole number greater than A and at most A + 1000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>el último x, un número entero mayor que A y como máximo A + 1000.</translation>
    </message>
    <message>
        <source>the value on that line is prime.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>el valor de esa línea es primo.</translation>
    </message>
    <message>
        <source>the value on that line is not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "DIVISIBLE BY"</extracomment>
        <translation>el valor de esa línea no es primo; el número que sigue a BY es su menor factor primo.</translation>
    </message>
    <message>
        <source>A is larger than 50000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE: MAX A = 50000"</extracomment>
        <translation>A es mayor que 50000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is not greater than A. B is emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B no es mayor que A. La casilla B se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is more than 1000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "RANGE (B - A)  MAX. 1000 !"</extracomment>
        <translation>B supera a A en más de 1000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 39 as A and 42 as B, and click R  U  N. The list reads "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" and "x = 42      1763     DIVISIBLE BY 41", and the number of primes reads "2".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 39 en la casilla A y 42 en la casilla B, y pulse R  U  N. La lista muestra "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" y "x = 42      1763     DIVISIBLE BY 41", y el número de primos es "2".</translation>
    </message>
</context>
<context>
    <name>brenholt</name>
    <message>
        <source>Every way of writing an even number N greater than 2 as a sum of two primes p + q, with p not above q, in increasing p. The program illustrates the conjecture that every such N can be written so in at least one way.</source>
        <extracomment>answers</extracomment>
        <translation>Todas las formas de escribir un número par N mayor que 2 como suma de dos primos p + q, con p no mayor que q, en orden creciente de p. El programa ilustra la conjetura de que todo N de este tipo puede escribirse así de al menos una forma.</translation>
    </message>
    <message>
        <source>N, an even whole number from 4 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "INPUT AN EVEN NUMBER:"</extracomment>
        <translation>N, un número entero par de 4 a 100000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N es mayor que 100000. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is odd, or not a whole number. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN EVEN NUMBER!"</extracomment>
        <translation>N es impar, o no es un número entero. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is even but less than 4 (an empty box reads as 0). N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN INTEGER EVEN NUMBER &gt; 2"</extracomment>
        <translation>N es par pero menor que 4 (una casilla vacía se lee como 0). La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 28 as N and click RUN. The list reads "28   =    5   +    23" and "28   =    11   +    17".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 28 en la casilla N y pulse RUN. La lista muestra "28   =    5   +    23" y "28   =    11   +    17".</translation>
    </message>
</context>
<context>
    <name>exprem</name>
    <message>
        <source>The remainder of A to the power B divided by C, A^B mod C, computed exactly for whole numbers of any size up to 1000 digits each.</source>
        <extracomment>answers</extracomment>
        <translation>El resto de dividir A elevado a B entre C, A^B mod C, calculado de forma exacta para números enteros de cualquier tamaño, de hasta 1000 cifras cada uno.</translation>
    </message>
    <message>
        <source>a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un número entero mayor o igual que 1, de 1000 cifras como máximo.</translation>
    </message>
    <message>
        <source>the power, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "B ="</extracomment>
        <translation>el exponente, un número entero mayor o igual que 1, de 1000 cifras como máximo.</translation>
    </message>
    <message>
        <source>the divisor, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "C ="</extracomment>
        <translation>el divisor, un número entero mayor o igual que 1, de 1000 cifras como máximo.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1; an empty box or one that does not begin with a number reads as 0. No box changes.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A no es un número entero, o es menor que 1; una casilla vacía o que no empieza por un número se lee como 0. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>A has more than 1000 digits. No box changes.</source>
        <extracomment>message "A MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>A tiene más de 1000 cifras. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B no es un número entero, o es menor que 1. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>B has more than 1000 digits. No box changes.</source>
        <extracomment>message "B MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>B tiene más de 1000 cifras. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C no es un número entero, o es menor que 1. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>C has more than 1000 digits. No box changes.</source>
        <extracomment>message "C MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>C tiene más de 1000 cifras. Ninguna casilla cambia.</translation>
    </message>
    <message>
        <source>Type 2 as A, 10 as B and 1000 as C, and click R   U   N. A^B MOD C reads "24", since 2^10 = 1024.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 2 en la casilla A, 10 en la casilla B y 1000 en la casilla C, y pulse R   U   N. A^B MOD C muestra "24", ya que 2^10 = 1024.</translation>
    </message>
</context>
<context>
    <name>order</name>
    <message>
        <source>The order of A modulo a prime P: the smallest power R of at least 1 for which A^R leaves the remainder 1 when divided by P; and whether A is a primitive root of P, that is whether its order is P - 1. The order always divides P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>El orden de A módulo un primo P: el menor exponente R, mayor o igual que 1, para el que A^R da resto 1 al dividirlo entre P; y si A es raíz primitiva de P, es decir, si su orden es P - 1. El orden siempre divide a P - 1.</translation>
    </message>
    <message>
        <source>a whole number from 2 to P - 1.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un número entero de 2 a P - 1.</translation>
    </message>
    <message>
        <source>an odd prime up to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un primo impar no mayor que 1000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 99991, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>llena la lista de debajo con los primos impares de 3 a 99991, para buscar en ella un P.</translation>
    </message>
    <message>
        <source>the order of A is P - 1: the powers of A give every remainder from 1 to P - 1.</source>
        <extracomment>shows "PRIMITIVE ROOT !"</extracomment>
        <translation>el orden de A es P - 1: las potencias de A dan todos los restos de 1 a P - 1.</translation>
    </message>
    <message>
        <source>the order of A is less than P - 1; the box reads A IS NOT A PRIMITIVE ROOT, on two lines.</source>
        <extracomment>shows "A IS NOT A"</extracomment>
        <translation>el orden de A es menor que P - 1; la casilla muestra A IS NOT A PRIMITIVE ROOT, en dos líneas.</translation>
    </message>
    <message>
        <source>P is larger than 1000000. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P TOO LARGE"</extracomment>
        <translation>P es mayor que 1000000. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE &lt; P"</extracomment>
        <translation>A no es menor que P (una casilla P vacía se lee como 0). Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 2. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 1"</extracomment>
        <translation>A no es un número entero, o es menor que 2. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P no es un número entero, o no es primo. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R   U   N. ORDER OF A MODULO P reads "3", since 2^3 = 8 = 7 + 1, and the box to its right reads "A IS NOT A", "PRIMITIVE ROOT". With A = 3 the order is 6 and that box reads PRIMITIVE ROOT !.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 2 en la casilla A y 7 en la casilla P, y pulse R   U   N. ORDER OF A MODULO P muestra "3", ya que 2^3 = 8 = 7 + 1, y la casilla de su derecha muestra "A IS NOT A", "PRIMITIVE ROOT". Con A = 3 el orden es 6 y esa casilla muestra PRIMITIVE ROOT !.</translation>
    </message>
</context>
<context>
    <name>sqremain</name>
    <message>
        <source>The quadratic residues of a prime P, the remainders that squares leave when divided by P, in increasing order; its quadratic non-residues, the other numbers from 1 to P - 1; and its least quadratic non-residue. Each RUN adds its residues and non-residues to what the lists hold: CLEAR empties them.</source>
        <extracomment>answers</extracomment>
        <translation>Los residuos cuadráticos de un primo P, es decir, los restos que dejan los cuadrados al dividirlos entre P, en orden creciente; sus no residuos cuadráticos, los demás números de 1 a P - 1; y su menor no residuo cuadrático. Cada RUN añade sus residuos y no residuos a lo que ya contienen las listas: CLEAR las vacía.</translation>
    </message>
    <message>
        <source>P, a prime from 2 to 10000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "Enter a prime number."</extracomment>
        <translation>P, un primo de 2 a 10000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "generates prime numbers"</extracomment>
        <translation>llena la lista de debajo con los primos impares de 3 a 9973, para buscar en ella un P.</translation>
    </message>
    <message>
        <source>P is larger than 10000. P is emptied.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>P es mayor que 10000. La casilla P se vacía.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is less than 2. P is emptied.</source>
        <extracomment>message "INPUT A PRIME NUMBER !"</extracomment>
        <translation>P no es un número entero, o es menor que 2. La casilla P se vacía.</translation>
    </message>
    <message>
        <source>P is a whole number but not prime. P is emptied.</source>
        <extracomment>message "IT IS NOT A PRIME NUMBER !"</extracomment>
        <translation>P es un número entero, pero no es primo. La casilla P se vacía.</translation>
    </message>
    <message>
        <source>Type 7 as P and click RUN. QUADRATIC RESIDUES reads "1", "2" and "4", since 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 and 2 x 2 = 4; QUADRATIC NON RESIDUES reads "3", "5" and "6", and the least non-residue is "3".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 7 como P y pulse RUN. QUADRATIC RESIDUES muestra "1", "2" y "4", ya que 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 y 2 x 2 = 4; QUADRATIC NON RESIDUES muestra "3", "5" y "6", y el menor no residuo es "3".</translation>
    </message>
</context>
<context>
    <name>least</name>
    <message>
        <source>The least quadratic non-residue of an odd prime P, the smallest number that no square leaves as its remainder when divided by P; and the least primitive root of P, the smallest number whose powers leave every remainder from 1 to P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>El menor no residuo cuadrático de un primo impar P, es decir, el menor número que ningún cuadrado deja como resto al dividirlo entre P; y la menor raíz primitiva de P, el menor número cuyas potencias dejan todos los restos de 1 a P - 1.</translation>
    </message>
    <message>
        <source>an odd prime from 3 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un primo impar de 3 a 50000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 49999, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>llena la lista de debajo con los primos impares de 3 a 49999, para buscar en ella un P.</translation>
    </message>
    <message>
        <source>P is larger than 50000. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P es mayor que 50000. La casilla P se vacía; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>P is even, not a whole number, less than 3 or not prime. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER"</extracomment>
        <translation>P es par, no es un número entero, es menor que 3 o no es primo. La casilla P se vacía; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>Type 23 as P and click RUN. LEAST QUADRATIC NON RESIDUE reads "5", as 1, 2, 3 and 4 are the remainders of 1, 25, 49 and 4, and LEAST PRIMITIVE ROOT reads "5" as well.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 23 en la casilla P y pulse RUN. LEAST QUADRATIC NON RESIDUE muestra "5", ya que 1, 2, 3 y 4 son los restos de 1, 25, 49 y 4, y LEAST PRIMITIVE ROOT también muestra "5".</translation>
    </message>
</context>
<context>
    <name>sqrootmod</name>
    <message>
        <source>The solutions of the quadratic congruence X^2 = A (mod P) for a prime P: whether A is a quadratic residue of P, the remainder of some square, and if it is, the two solutions X1 and X2 = P - X1 below P.</source>
        <extracomment>answers</extracomment>
        <translation>Las soluciones de la congruencia cuadrática X^2 = A (mod P) para un primo P: si A es residuo cuadrático de P, es decir, el resto de algún cuadrado, y, si lo es, las dos soluciones X1 y X2 = P - X1 menores que P.</translation>
    </message>
    <message>
        <source>a whole number from 1 to P - 1. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un número entero de 1 a P - 1. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>a prime from 2 to 99999.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un primo de 2 a 99999.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "CLICK  FOR  PRIME  NUMBERS"</extracomment>
        <translation>llena la lista de debajo con los primos impares de 3 a 9973, para buscar en ella un P.</translation>
    </message>
    <message>
        <source>fills the list below it with the primes from 10007 to 99991.</source>
        <extracomment>button "MORE  PRIME  NUMBERS"</extracomment>
        <translation>llena la lista de debajo con los primos de 10007 a 99991.</translation>
    </message>
    <message>
        <source>A is the remainder of a square; X1 and X2 are the two solutions.</source>
        <extracomment>shows "A IS A QUADRADIC RESIDUE OF P"</extracomment>
        <translation>A es el resto de un cuadrado; X1 y X2 son las dos soluciones.</translation>
    </message>
    <message>
        <source>A is the remainder of no square.</source>
        <extracomment>shows "A IS A QUADRATIC NON-RESIDUE OF P"</extracomment>
        <translation>A no es el resto de ningún cuadrado.</translation>
    </message>
    <message>
        <source>X1 and X2 read so when A is a non-residue.</source>
        <extracomment>shows "NO SOLUTION"</extracomment>
        <translation>lo que muestran X1 y X2 cuando A es un no residuo.</translation>
    </message>
    <message>
        <source>P is larger than 99999. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P es mayor que 99999. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A no es un número entero, o es menor que 1. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message " A MUST BE &lt; P"</extracomment>
        <translation>A no es menor que P (una casilla P vacía se lee como 0). Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P no es un número entero, o no es primo. Se vacían A y P; las respuestas conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R  U  N. The result reads "A IS A QUADRADIC RESIDUE OF P", X1 reads "3" and X2 reads "4": 3 x 3 = 9 and 4 x 4 = 16 both leave 2 when divided by 7.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 2 en la casilla A y 7 en la casilla P, y pulse R  U  N. El resultado muestra "A IS A QUADRADIC RESIDUE OF P", X1 muestra "3" y X2 muestra "4": 3 x 3 = 9 y 4 x 4 = 16 dejan ambos resto 2 al dividirlos entre 7.</translation>
    </message>
</context>
<context>
    <name>divisors</name>
    <message>
        <source>The proper divisors of a whole number N, every divisor smaller than N, in increasing order; how many there are, and their sum. A sum equal to N marks a perfect number.</source>
        <extracomment>answers</extracomment>
        <translation>Los divisores propios de un número entero N, es decir, todos sus divisores menores que N, en orden creciente; cuántos son y su suma. Una suma igual a N indica un número perfecto.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 9999999. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y la lista queda vacía; el número de divisores y la suma conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N es mayor que 9999999. La casilla N se vacía y la lista queda vacía; el número de divisores y la suma conservan lo que mostraban.</translation>
    </message>
    <message>
        <source>Type 28 as N and click R  U  N. The list reads "1", "2", "4", "7" and "14", the number of divisors reads "5" and their sum "28": 28 is a perfect number.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 28 en la casilla N y pulse R  U  N. La lista muestra "1", "2", "4", "7" y "14", el número de divisores es "5" y su suma "28": 28 es un número perfecto.</translation>
    </message>
</context>
<context>
    <name>amicable</name>
    <message>
        <source>The amicable numbers below 100000: pairs of two different numbers, each the sum of the proper divisors of the other, such as 220 and 284. It takes no input: each of four buttons lists the amicable numbers of one stretch, each on a line with its partner.</source>
        <extracomment>answers</extracomment>
        <translation>Los números amigos menores que 100000: pares de dos números distintos en los que cada uno es la suma de los divisores propios del otro, como 220 y 284. No necesita datos: cada uno de los cuatro botones muestra los números amigos de un tramo, cada uno en una línea junto a su pareja.</translation>
    </message>
    <message>
        <source>lists the amicable numbers from 1 to 10000 in the list below it.</source>
        <extracomment>button "AMICABLE  &lt;  10000"</extracomment>
        <translation>muestra en la lista de debajo los números amigos de 1 a 10000.</translation>
    </message>
    <message>
        <source>lists those from 10001 to 20000.</source>
        <extracomment>button "10000 &lt; AM. &lt; 20000"</extracomment>
        <translation>muestra los de 10001 a 20000.</translation>
    </message>
    <message>
        <source>lists those from 20001 to 70000; there is none below 60000.</source>
        <extracomment>button "20000 &lt; AM. &lt; 70000"</extracomment>
        <translation>muestra los de 20001 a 70000; por debajo de 60000 no hay ninguno.</translation>
    </message>
    <message>
        <source>lists those from 70001 to 99999; there is none above 90000.</source>
        <extracomment>button "70000 &lt; AM. &lt; 100000"</extracomment>
        <translation>muestra los de 70001 a 99999; por encima de 90000 no hay ninguno.</translation>
    </message>
    <message>
        <source>Click AMICABLE  &lt;  10000. The list below it begins with "220       284" and "284       220", and its last line is "6368       6232".</source>
        <extracomment>example</extracomment>
        <translation>Pulse AMICABLE  &lt;  10000. La lista de debajo empieza por "220       284" y "284       220", y su última línea es "6368       6232".</translation>
    </message>
</context>
<context>
    <name>aliquot</name>
    <message>
        <source>The aliquot sequence of a starting number N: each term is the sum of the proper divisors of the term before it. The terms are listed one to a line, and the result says how the sequence ends.</source>
        <extracomment>answers</extracomment>
        <translation>La sucesión alícuota de un número inicial N: cada término es la suma de los divisores propios del término anterior. Los términos se muestran uno por línea, y el resultado dice cómo termina la sucesión.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "ENTER THE STARTING NUMBER :"</extracomment>
        <translation>N, un número entero de 1 a 100000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>the sequence reaches 1 in the number of terms given, N included.</source>
        <extracomment>shows "The s. reaches 1 in"</extracomment>
        <translation>la sucesión llega a 1 en el número de términos indicado, N incluido.</translation>
    </message>
    <message>
        <source>N is the sum of its own proper divisors, as 6 and 28 are.</source>
        <extracomment>shows "PERFECT NUMBER!"</extracomment>
        <translation>N es igual a la suma de sus divisores propios, como 6 y 28.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after two steps: N and the term after it are an amicable pair, each the sum of the proper divisors of the other.</source>
        <extracomment>shows "AMICABLE NUMBERS !"</extracomment>
        <translation>la sucesión vuelve a N al cabo de dos pasos: N y el término que lo sigue forman un par de números amigos, cada uno igual a la suma de los divisores propios del otro.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after more than two steps.</source>
        <extracomment>shows "SOCIABLE NUMBERS !"</extracomment>
        <translation>la sucesión vuelve a N al cabo de más de dos pasos.</translation>
    </message>
    <message>
        <source>a term grew above 630000, and the sequence stops there.</source>
        <extracomment>shows "NUMBERS TOO LARGE !"</extracomment>
        <translation>un término ha superado 630000, y la sucesión se detiene ahí.</translation>
    </message>
    <message>
        <source>the sequence went on for 100 steps, 101 terms with N, without ending in one of the ways above.</source>
        <extracomment>shows "STOP HERE !"</extracomment>
        <translation>la sucesión ha avanzado 100 pasos, 101 términos con N, sin terminar de ninguna de las formas anteriores.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N es mayor que 100000. La casilla N se vacía y la lista queda vacía; el resultado conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y la lista queda vacía; el resultado conserva lo que mostraba.</translation>
    </message>
    <message>
        <source>Type 12 as N and click R   U   N. The list reads 12, 16, 15, 9, 4, 3 and 1 (the proper divisors of 12 are 1, 2, 3, 4 and 6, which add up to 16), and the result reads "The s. reaches 1 in 7 terms".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 12 como N y pulse R   U   N. La lista muestra 12, 16, 15, 9, 4, 3 y 1 (los divisores propios de 12 son 1, 2, 3, 4 y 6, que suman 16), y el resultado muestra "The s. reaches 1 in 7 terms".</translation>
    </message>
</context>
<context>
    <name>twosquares</name>
    <message>
        <source>Every way of writing a whole number N as X^2 + Y^2, with X and Y whole numbers of at least 1 and X not above Y, one line for each, in increasing X.</source>
        <extracomment>answers</extracomment>
        <translation>Todas las formas de escribir un número entero N como X^2 + Y^2, con X e Y números enteros mayores o iguales que 1 y X no mayor que Y, una línea para cada una, en orden creciente de X.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 9999999. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is no sum of two squares of numbers of at least 1.</source>
        <extracomment>shows "NO SOLUTION !"</extracomment>
        <translation>N no es suma de dos cuadrados de números mayores o iguales que 1.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N es mayor que 9999999. La casilla N conserva lo escrito y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N conserva lo escrito y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 65 as N and click R  U  N. The list reads "65  =   1^2 + 8^2" and "65  =   4^2 + 7^2". With N = 3 it reads NO SOLUTION !.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 65 en la casilla N y pulse R  U  N. La lista muestra "65  =   1^2 + 8^2" y "65  =   4^2 + 7^2". Con N = 3, la lista muestra NO SOLUTION !.</translation>
    </message>
</context>
<context>
    <name>zeph</name>
    <message>
        <source>Every solution of the linear equation Ax + By = C in whole numbers x and y that are both at least 1, one line for each, in increasing x.</source>
        <extracomment>answers</extracomment>
        <translation>Todas las soluciones de la ecuación lineal Ax + By = C en números enteros x e y mayores o iguales que 1, una línea para cada una, en orden creciente de x.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un número entero de 1 a 1000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>un número entero de 1 a 1000000.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10000000.</source>
        <extracomment>box "C ="</extracomment>
        <translation>un número entero de 1 a 10000000.</translation>
    </message>
    <message>
        <source>the equation has no solution with x and y both at least 1.</source>
        <extracomment>shows "NO POSITIVE SOLUTION"</extracomment>
        <translation>la ecuación no tiene ninguna solución con x e y mayores o iguales que 1.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A no es un número entero, o es menor que 1. Se vacían las tres casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B no es un número entero, o es menor que 1. Se vacían las tres casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C no es un número entero, o es menor que 1. Se vacían las tres casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>A or B is larger than 1000000, or C is larger than 10000000. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBERS TOO LARGE"</extracomment>
        <translation>A o B es mayor que 1000000, o C es mayor que 10000000. Se vacían las tres casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 3 as A, 5 as B and 31 as C, and click R  U  N. The list reads "x =  2     y =  5" and "x =  7     y =  2": 3 x 2 + 5 x 5 = 31 and 3 x 7 + 5 x 2 = 31.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 3 en la casilla A, 5 en la casilla B y 31 en la casilla C, y pulse R  U  N. La lista muestra "x =  2     y =  5" y "x =  7     y =  2": 3 x 2 + 5 x 5 = 31 y 3 x 7 + 5 x 2 = 31.</translation>
    </message>
</context>
<context>
    <name>elliptic</name>
    <message>
        <source>The solutions of Mordell's equation K = A^2 - B^3 in whole numbers A and B of at least 1, with A up to a limit L, one line for each, in increasing A. The list ends with an empty line and DONE !.</source>
        <extracomment>answers</extracomment>
        <translation>Las soluciones de la ecuación de Mordell K = A^2 - B^3 en números enteros A y B mayores o iguales que 1, con A hasta un límite L, una línea para cada una, en orden creciente de A. La lista termina con una línea vacía y DONE !.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "K ="</extracomment>
        <translation>un número entero de 1 a 100000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>L, the largest A tried, a whole number from 1 to 1000000.</source>
        <extracomment>box "LIMIT FOR A"</extracomment>
        <translation>L, el mayor valor de A que se prueba, un número entero de 1 a 1000000.</translation>
    </message>
    <message>
        <source>no A up to L gives a solution.</source>
        <extracomment>shows "NO SOLUTION UP TO A ="</extracomment>
        <translation>ningún A hasta L da una solución.</translation>
    </message>
    <message>
        <source>the last line of the list: the search has ended.</source>
        <extracomment>shows " DONE !"</extracomment>
        <translation>la última línea de la lista: la búsqueda ha terminado.</translation>
    </message>
    <message>
        <source>K is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>K no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>K is larger than 100000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K TOO LARGE"</extracomment>
        <translation>K es mayor que 100000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>L is larger than 1000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MAX. = 1000000"</extracomment>
        <translation>L es mayor que 1000000. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>L is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>L no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 17 as K and 400 as L, and click R U N. The list reads "17    =     5^2    -     2^3", then the solutions with A = 9, 23, 282 and 375, the last "17    =     375^2    -     52^3", then an empty line and "DONE !".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 17 en la casilla K y 400 como L, y pulse R U N. La lista muestra "17    =     5^2    -     2^3", después las soluciones con A = 9, 23, 282 y 375, la última "17    =     375^2    -     52^3", y luego una línea vacía y "DONE !".</translation>
    </message>
</context>
<context>
    <name>hypoten</name>
    <message>
        <source>The Pythagorean triple that Euclid's formula builds from two whole numbers M and N with N below M: A = M^2 + N^2, B = M^2 - N^2 and C = 2MN, shown as A^2 = B^2 + C^2. The terms are exact, whatever their size.</source>
        <extracomment>answers</extracomment>
        <translation>La terna pitagórica que la fórmula de Euclides construye a partir de dos números enteros M y N, con N menor que M: A = M^2 + N^2, B = M^2 - N^2 y C = 2MN, escrita como A^2 = B^2 + C^2. Los términos son exactos, sea cual sea su tamaño.</translation>
    </message>
    <message>
        <source>a whole number of at least 2, with at most 1000 digits. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "M ="</extracomment>
        <translation>un número entero mayor o igual que 2, de 1000 cifras como máximo. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to M - 1.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a M - 1.</translation>
    </message>
    <message>
        <source>M is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST BE INTEGER &gt; 0"</extracomment>
        <translation>M no es un número entero, o es menor que 1. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>M has more than 1000 digits. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>M tiene más de 1000 cifras. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is not less than M. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE &lt; M"</extracomment>
        <translation>N no es menor que M. Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1 (an empty box reads as 0). Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1 (una casilla vacía se lee como 0). Se vacían las dos casillas y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 2 as M and 1 as N, and click CREATE  PYTHAGOREAN  TRIPLE. The list reads "5^2   =    3^2   + 4^2": 25 = 9 + 16.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 2 en la casilla M y 1 en la casilla N, y pulse CREATE  PYTHAGOREAN  TRIPLE. La lista muestra "5^2   =    3^2   + 4^2": 25 = 9 + 16.</translation>
    </message>
</context>
<context>
    <name>falvero</name>
    <message>
        <source>The first 73 terms of the sequence that begins 1, 1 and in which every term is the sum of the two before it, each numbered. It takes no input. Every RUN adds the 73 terms to what the list holds: CLEAR empties it.</source>
        <extracomment>answers</extracomment>
        <translation>Los 73 primeros términos de la sucesión que empieza por 1, 1 y en la que cada término es la suma de los dos anteriores, cada uno con su número de orden. No necesita datos. Cada RUN añade los 73 términos a lo que ya contiene la lista: CLEAR la vacía.</translation>
    </message>
    <message>
        <source>Click R   U   N. The list begins "1)        1", "2)        1", "3)        2" and ends with "73)      806515533049393".</source>
        <extracomment>example</extracomment>
        <translation>Pulse R   U   N. La lista empieza por "1)        1", "2)        1", "3)        2" y termina con "73)      806515533049393".</translation>
    </message>
</context>
<context>
    <name>marwick</name>
    <message>
        <source>The 3n+1 sequence of a starting number N: an even term is halved, an odd term becomes three times itself plus one, until the term 1. Every term is listed, numbered from 1, and exact however high it climbs.</source>
        <extracomment>answers</extracomment>
        <translation>La sucesión 3n+1 de un número inicial N: un término par se divide entre 2, y un término impar se convierte en su triple más uno, hasta llegar al término 1. Se muestran todos los términos, numerados desde 1, con su valor exacto por mucho que crezcan.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 1000000000. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is larger than 1000000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N es mayor que 1000000000. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 6 as N and click RUN. The list holds nine terms, 6, 3, 10, 5, 16, 8, 4, 2 and 1, from "1)                     6" to "9)                     1".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 6 en la casilla N y pulse RUN. La lista contiene nueve términos, 6, 3, 10, 5, 16, 8, 4, 2 y 1, de "1)                     6" a "9)                     1".</translation>
    </message>
</context>
<context>
    <name>binomrow</name>
    <message>
        <source>Row N of the binomial triangle: the N + 1 binomial coefficients C(N, 0) to C(N, N), side by side, each the sum of the two above it in the row before. They are exact in every row.</source>
        <extracomment>answers</extracomment>
        <translation>La fila N del triángulo binomial (el triángulo de Pascal): los N + 1 coeficientes binomiales de C(N, 0) a C(N, N), uno al lado de otro, cada uno igual a la suma de los dos que tiene encima en la fila anterior. Son exactos en todas las filas.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 50; a number with a fraction is first rounded to the nearest whole number, a half to the even one (2.5 gives row 2). A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un número entero de 1 a 50; un número con parte decimal se redondea primero al entero más próximo, y uno que está justo en la mitad, al entero par (2.5 da la fila 2). Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>the menu item shows the toolbox's name, version and licence.</source>
        <extracomment>button "About"</extracomment>
        <translation>esta opción del menú muestra el nombre, la versión y la licencia de la caja de herramientas.</translation>
    </message>
    <message>
        <source>N is less than 1 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N es menor que 1 una vez redondeado. La casilla N se vacía, y también la fila.</translation>
    </message>
    <message>
        <source>N is larger than 50 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N es mayor que 50 una vez redondeado. La casilla N se vacía, y también la fila.</translation>
    </message>
    <message>
        <source>the About menu item was clicked. Nothing changes on the form.</source>
        <extracomment>message "@TOOLBOX_NAME@   version @PROJECT_VERSION@, @TOOLBOX_LICENCE@ licence"</extracomment>
        <translation>se ha pulsado la opción About del menú. En la ventana no cambia nada.</translation>
    </message>
    <message>
        <source>Type 4 as N and click RUN. The row reads "1  4  6  4  1": (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</source>
        <extracomment>example</extracomment>
        <translation>Escriba 4 en la casilla N y pulse RUN. La fila muestra "1  4  6  4  1": (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</translation>
    </message>
</context>
<context>
    <name>ladderroot</name>
    <message>
        <source>The continued fraction of the square root of a squarefree whole number S: its partial quotients a0, a1, a2 ..., listed from a0 to the first quotient that equals twice a0, which ends the first period. The square root of S is a0 + 1/(a1 + 1/(a2 + ...)), and after the first period the quotients from a1 on repeat in the same order.</source>
        <extracomment>answers</extracomment>
        <translation>La fracción continua de la raíz cuadrada de un número entero S libre de cuadrados: sus cocientes parciales a0, a1, a2 ..., desde a0 hasta el primer cociente igual al doble de a0, con el que termina el primer período. La raíz cuadrada de S es a0 + 1/(a1 + 1/(a2 + ...)), y tras el primer período los cocientes se repiten a partir de a1 en el mismo orden.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 1000000 that no square other than 1 divides. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "S"</extracomment>
        <translation>un número entero de 2 a 1000000 que no es divisible por ningún cuadrado distinto de 1. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>S is not a whole number, or it is less than 2. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE AN INTEGER &gt;1"</extracomment>
        <translation>S no es un número entero, o es menor que 2. La casilla S se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>S is larger than 1000000. S is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>S es mayor que 1000000. La casilla S se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>a square other than 1 divides S, as 4 divides 12. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE SQUAREFREE"</extracomment>
        <translation>S es divisible por un cuadrado distinto de 1, como 12 lo es por 4. La casilla S se vacía y la lista queda vacía.</translation>
    </message>
    <message>
        <source>Type 7 as S and click R U N. The list reads "a 0        =     2", then a1 = 1, a2 = 1, a3 = 1 and "a 4        =     4": the square root of 7 is [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</source>
        <extracomment>example</extracomment>
        <translation>Escriba 7 en la casilla S y pulse R U N. La lista muestra "a 0        =     2", después a1 = 1, a2 = 1, a3 = 1 y "a 4        =     4": la raíz cuadrada de 7 es [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</translation>
    </message>
</context>
<context>
    <name>rootratio</name>
    <message>
        <source>The first 30 fractions a/b of the sequence that begins with 1/1 and goes from a/b to (a + 2b)/(a + b), each with its decimal value, printed on the form. The fractions come ever closer to the square root of 2, 1.41421356..., from below and above in turn. It takes no input.</source>
        <extracomment>answers</extracomment>
        <translation>Las 30 primeras fracciones a/b de la sucesión que empieza por 1/1 y pasa de a/b a (a + 2b)/(a + b), cada una con su valor decimal, escritas en la ventana. Las fracciones se acercan cada vez más a la raíz cuadrada de 2, 1.41421356..., alternativamente por debajo y por encima. No necesita datos.</translation>
    </message>
    <message>
        <source>Click R   U   N. The form prints "1 / 1" with the value "1", then "3 / 2" with "1.5", "7 / 5" with "1.4" and "17 / 12" with "1.41666666666667", and the thirtieth fraction, "152139002499 / 107578520350", with "1.4142135623731".</source>
        <extracomment>example</extracomment>
        <translation>Pulse R   U   N. La ventana muestra "1 / 1" con el valor "1", después "3 / 2" con "1.5", "7 / 5" con "1.4" y "17 / 12" con "1.41666666666667", y la trigésima fracción, "152139002499 / 107578520350", con "1.4142135623731".</translation>
    </message>
</context>
<context>
    <name>circlemeter</name>
    <message>
        <source>The digits of pi after the decimal point, as many as asked for up to 10000, printed in groups of three, 60 to a line, with the last digit rounded, and under them the time the computation took. The scroll bar beside the digits moves through them. The digits are worked out with Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239), summing both series term by term.</source>
        <extracomment>answers</extracomment>
        <translation>Las cifras decimales de pi, tantas como se pidan hasta 10000, escritas en grupos de tres, 60 por línea, con la última cifra redondeada, y debajo el tiempo que ha tardado el cálculo. La barra de desplazamiento junto a las cifras permite recorrerlas. Las cifras se calculan con la fórmula de Machin, pi = 16 arctan(1/5) - 4 arctan(1/239), sumando las dos series término a término.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 10000. The digits are worked out four at a time, so the last line may end a few digits short of N or beyond it. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) ="</extracomment>
        <translation>N, un número entero de 1 a 10000. Las cifras se calculan de cuatro en cuatro, así que la última línea puede terminar unas pocas cifras antes de N o después. Una casilla vacía o que no empieza por un número se lee como 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the digits are erased.</source>
        <extracomment>message "INPUT AN INTEGER &gt; 0 !"</extracomment>
        <translation>N no es un número entero, o es menor que 1. La casilla N se vacía y se borran las cifras.</translation>
    </message>
    <message>
        <source>N is larger than 10000. N is emptied, and the digits are erased.</source>
        <extracomment>message "NUMBER OF DIGITS MAX. 10000"</extracomment>
        <translation>N es mayor que 10000. La casilla N se vacía y se borran las cifras.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The picture prints "pi ~ 3. ...", then "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" and a second line that ends with "342 117 068 0". The first hundred digits end in 0679 and the next four are 8214, so the last four printed are rounded up to 0680, which changes the 99th digit as well as the hundredth. Under the digits the picture prints "Computation time:".</source>
        <extracomment>example</extracomment>
        <translation>Escriba 100 como N y pulse R  U  N. El recuadro de las cifras muestra "pi ~ 3. ...", después "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" y una segunda línea que termina en "342 117 068 0". Las cien primeras cifras decimales terminan en 0679 y las cuatro siguientes son 8214, así que las cuatro últimas cifras escritas se redondean por exceso a 0680, lo que cambia la cifra 99 además de la centésima. Debajo de las cifras, el recuadro muestra "Computation time:".</translation>
    </message>
</context>
</TS>
