<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1: Help</source>
        <translation>%1: Hilfe</translation>
    </message>
    <message>
        <source>What %1 answers, what its boxes take, its messages and a worked example. Escape closes this window.</source>
        <translation>Was %1 beantwortet, was in seine Felder gehört, seine Meldungen und ein durchgerechnetes Beispiel. Esc schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Help of %1</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>Der Hilfetext; die Pfeiltasten sowie Bild auf und Bild ab blättern darin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Schließt die Hilfe.</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>What the answer can read</source>
        <translation>Was die Antwort zeigen kann</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. The lists are emptied, which gives that memory back, and the program goes on.</source>
        <translation>Eine Antwort brauchte mehr Speicher, als der Computer noch frei hatte. Die Listen werden geleert, was diesen Speicher wieder freigibt, und das Programm läuft weiter.</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. What it had taken is given back, and the program goes on.</source>
        <translation>Eine Antwort brauchte mehr Speicher, als der Computer noch frei hatte. Was sie belegt hatte, wird wieder freigegeben, und das Programm läuft weiter.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Buttons and keys</source>
        <translation>Schaltflächen und Tasten</translation>
    </message>
    <message>
        <source>The form's RUN button works out the answer, CLEAR empties its boxes and lists, and EXIT closes the program.</source>
        <translation>Im Fenster des Programms berechnet die Schaltfläche RUN die Antwort, CLEAR leert seine Felder und Listen, und EXIT schließt das Programm.</translation>
    </message>
    <message>
        <source>Tab moves to the next box or button, Shift+Tab to the one before.</source>
        <translation>Tab springt zum nächsten Feld oder zur nächsten Schaltfläche, Umschalt+Tab zum vorherigen Element.</translation>
    </message>
    <message>
        <source>Return or Space clicks the button that has the focus. No button is clicked by Return or Escape in a box.</source>
        <translation>Die Eingabetaste oder die Leertaste betätigt die Schaltfläche, die den Fokus hat. In einem Feld lösen die Eingabetaste und Esc keine Schaltfläche aus.</translation>
    </message>
    <message>
        <source>F1 opens this help; Escape or Ctrl+W closes it.</source>
        <translation>F1 öffnet diese Hilfe; Esc oder Strg+W schließt sie.</translation>
    </message>
    <message>
        <source>Ctrl+W or Ctrl+Q closes the program, as its EXIT button does.</source>
        <translation>Strg+W oder Strg+Q schließt das Programm, genau wie seine Schaltfläche EXIT.</translation>
    </message>
</context>
<context>
    <name>test</name>
    <message>
        <source>Whether a whole number N is prime, and if it is not, the smallest prime that divides it. The test divides N by 2, then by every whole number from 3 up to the square root of N.</source>
        <extracomment>answers</extracomment>
        <translation>Ob eine ganze Zahl N eine Primzahl ist, und wenn nicht, die kleinste Primzahl, die N teilt. Der Test teilt N durch 2 und dann durch jede ganze Zahl von 3 bis zur Quadratwurzel aus N.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 9999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 2 bis 9999999999. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N has no divisor but 1 and itself.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>N hat keine Teiler außer 1 und sich selbst.</translation>
    </message>
    <message>
        <source>N is even and larger than 2.</source>
        <extracomment>shows "NOT A PRIME NUMBER : DIVISIBLE BY 2"</extracomment>
        <translation>N ist gerade und größer als 2.</translation>
    </message>
    <message>
        <source>N is odd and not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "NOT A PRIME NUMBER: DIVISIBLE BY"</extracomment>
        <translation>N ist ungerade und keine Primzahl; die Zahl nach BY ist der kleinste Primfaktor von N.</translation>
    </message>
    <message>
        <source>N is larger than 9999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N ist größer als 9999999999. Das Feld N wird geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 2. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; = 2"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 2. Das Feld N wird geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Type 91 as N and click R  U  N. The answer reads "NOT A PRIME NUMBER: DIVISIBLE BY 7", since 91 = 7 x 13.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 91 als N ein und klicken Sie auf R  U  N. Die Antwort lautet "NOT A PRIME NUMBER: DIVISIBLE BY 7", denn 91 = 7 x 13.</translation>
    </message>
</context>
<context>
    <name>upstep</name>
    <message>
        <source>The smallest prime greater than a whole number N.</source>
        <extracomment>answers</extracomment>
        <translation>Die kleinste Primzahl, die größer als eine ganze Zahl N ist.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 999999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 999999999999. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>N is larger than 999999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N ist größer als 999999999999. Das Feld N wird geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Type 24 as N and click R U N. UPSTEP (N) reads "29": 25 = 5 x 5, 26 and 28 are even and 27 = 3 x 3 x 3.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 24 als N ein und klicken Sie auf R U N. UPSTEP (N) zeigt "29": 25 = 5 x 5, 26 und 28 sind gerade, und 27 = 3 x 3 x 3.</translation>
    </message>
</context>
<context>
    <name>decompose</name>
    <message>
        <source>The prime factors of a whole number N, in rising order and each as often as it divides N, printed on the form below the box as a product such as 2 * 2 * 3. A prime N prints as itself alone, and N = 1 prints 1.</source>
        <extracomment>answers</extracomment>
        <translation>Die Primfaktoren einer ganzen Zahl N, aufsteigend geordnet und jeder so oft, wie er als Faktor in N enthalten ist, im Fenster unter dem Feld als Produkt wie 2 * 2 * 3 ausgegeben. Für eine Primzahl N wird nur N selbst ausgegeben, und für N = 1 wird 1 ausgegeben.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1111111111. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 1111111111. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the form holds no product.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und im Fenster steht kein Produkt.</translation>
    </message>
    <message>
        <source>N is larger than 1111111111. N is emptied, and the form holds no product.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N ist größer als 1111111111. Das Feld N wird geleert, und im Fenster steht kein Produkt.</translation>
    </message>
    <message>
        <source>Type 360 as N and click FACTOR. The form prints "2 * 2 * 2 * 3 * 3 * 5".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 360 als N ein und klicken Sie auf FACTOR. Das Fenster zeigt "2 * 2 * 2 * 3 * 3 * 5".</translation>
    </message>
</context>
<context>
    <name>pairscan</name>
    <message>
        <source>The first 20 pairs of twin primes, primes p and p + 2, whose smaller member is at least N. The search looks no further than N + 1000000.</source>
        <extracomment>answers</extracomment>
        <translation>Die ersten 20 Primzahlzwillinge, also Paare von Primzahlen p und p + 2, deren kleinere Zahl mindestens N ist. Die Suche geht nicht über N + 1000000 hinaus.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 99000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 99000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is larger than 99000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N ist größer als 99000000. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The list begins with "101      103" and "107      109", and its twentieth pair is "617      619".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 100 als N ein und klicken Sie auf R  U  N. Die Liste beginnt mit "101      103" und "107      109", und ihr zwanzigstes Paar ist "617      619".</translation>
    </message>
</context>
<context>
    <name>zelphine</name>
    <message>
        <source>Every prime p from A to B for which 2p + 1 is prime too, each on a line with its partner 2p + 1. The range B - A is at most 10000.</source>
        <extracomment>answers</extracomment>
        <translation>Jede Primzahl p von A bis B, für die auch 2p + 1 eine Primzahl ist, jede in einer Zeile mit ihrem Partner 2p + 1. Die Differenz B - A ist höchstens 10000.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 99999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>der Anfang des Bereichs, eine ganze Zahl von 1 bis 99999999. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A and at most A + 10000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>das Ende des Bereichs, eine ganze Zahl größer als A und höchstens A + 10000.</translation>
    </message>
    <message>
        <source>A is larger than 99999999. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>A ist größer als 99999999. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B ist nicht größer als A. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is more than 10000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B-A  MAX. 10000"</extracomment>
        <translation>B liegt mehr als 10000 über A. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 1 as A and 30 as B, and click R  U  N. The list holds six lines, from "2                5" to "29                59": the primes 2, 3, 5, 11, 23 and 29.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 1 als A und 30 als B ein und klicken Sie auf R  U  N. Die Liste enthält sechs Zeilen, von "2                5" bis "29                59": eine für jede der Primzahlen 2, 3, 5, 11, 23 und 29.</translation>
    </message>
</context>
<context>
    <name>desert</name>
    <message>
        <source>The widest gap between two consecutive primes from A to B: the two primes and how many numbers that are not prime lie between them, in one sentence. The first gap is measured from 2 when A is 1 or 2, from A itself when A is any other odd number, and from A + 1 when A is any other even number.</source>
        <extracomment>answers</extracomment>
        <translation>Die größte Lücke zwischen zwei aufeinanderfolgenden Primzahlen von A bis B, in einem Satz: die beiden Primzahlen und wie viele Zahlen, die keine Primzahlen sind, zwischen ihnen liegen. Die erste Lücke wird ab 2 gemessen, wenn A gleich 1 oder 2 ist, ab A selbst, wenn A eine andere ungerade Zahl ist, und ab A + 1, wenn A eine andere gerade Zahl ist.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 10000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>der Anfang des Bereichs, eine ganze Zahl von 1 bis 10000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A, at most 10000000 and at most A + 100000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>das Ende des Bereichs, eine ganze Zahl größer als A, höchstens 10000000 und höchstens A + 100000.</translation>
    </message>
    <message>
        <source>the sentence of the widest gap, as BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</source>
        <extracomment>shows "BETWEEN"</extracomment>
        <translation>der Satz über die größte Lücke, etwa BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</translation>
    </message>
    <message>
        <source>the range holds one prime only, at its start, so there is no gap to measure.</source>
        <extracomment>shows "THERE IS ONLY ONE PRIME NUMBER:"</extracomment>
        <translation>Der Bereich enthält nur eine einzige Primzahl, an seinem Anfang; es gibt also keine Lücke zu messen.</translation>
    </message>
    <message>
        <source>the range holds no prime at all.</source>
        <extracomment>shows "THERE IS NO PRIME NUMBER"</extracomment>
        <translation>Der Bereich enthält überhaupt keine Primzahl.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>A is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. A = 10000000"</extracomment>
        <translation>A ist größer als 10000000. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>B ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>B is more than 100000 above A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. INTERVAL = 100000"</extracomment>
        <translation>B liegt mehr als 100000 über A. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B ist nicht größer als A. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>B is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. B = 10000000"</extracomment>
        <translation>B ist größer als 10000000. Beide Felder werden geleert; die Antwort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Type 1 as A and 100 as B, and click R U N. The answer reads "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES": 90 to 96 are not prime.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 1 als A und 100 als B ein und klicken Sie auf R U N. Die Antwort lautet "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES": Die Zahlen 90 bis 96 sind keine Primzahlen.</translation>
    </message>
</context>
<context>
    <name>sweeper</name>
    <message>
        <source>Every prime from a lower limit to an upper limit, one to a line, and how many there are. The range is at most 10000 wide; a range that starts at 0 or 1 starts at 2.</source>
        <extracomment>answers</extracomment>
        <translation>Alle Primzahlen von einer unteren bis zu einer oberen Grenze, eine pro Zeile, und ihre Anzahl. Der Bereich ist höchstens 10000 breit; beginnt der Bereich bei 0 oder 1, so wird erst ab 2 gesucht.</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "LOWER LIMIT ="</extracomment>
        <translation>eine ganze Zahl von 0 bis 1000000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>a whole number greater than the lower limit and at most 10000 above it.</source>
        <extracomment>box "UPPER LIMIT ="</extracomment>
        <translation>eine ganze Zahl größer als die untere Grenze und höchstens 10000 darüber.</translation>
    </message>
    <message>
        <source>the lower limit is not a whole number, or it is less than 0. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "LOWER LIMIT MUST BE AN INTEGER &gt; = 0"</extracomment>
        <translation>Die untere Grenze ist keine ganze Zahl oder kleiner als 0. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>the upper limit is not a whole number, or it is less than 1. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>Die obere Grenze ist keine ganze Zahl oder kleiner als 1. Das Feld der oberen Grenze wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>the upper limit is more than 10000 above the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "INTERVAL TOO LARGE !"</extracomment>
        <translation>Die obere Grenze liegt mehr als 10000 über der unteren. Das Feld der oberen Grenze wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>the lower limit is larger than 1000000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TO LARGE !"</extracomment>
        <translation>Die untere Grenze ist größer als 1000000000. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>the upper limit is not greater than the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE &gt; LOWER LIMIT !"</extracomment>
        <translation>Die obere Grenze ist nicht größer als die untere. Das Feld der oberen Grenze wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 0 as the lower limit and 30 as the upper limit, and click FIND   PRIME   NUMBERS. The list holds the ten primes from "2" to "29", and PRIME NUMBERS IN THE RANGE reads "10".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 0 als untere und 30 als obere Grenze ein und klicken Sie auf FIND   PRIME   NUMBERS. Die Liste enthält die zehn Primzahlen von "2" bis "29", und PRIME NUMBERS IN THE RANGE zeigt "10".</translation>
    </message>
</context>
<context>
    <name>fortyone</name>
    <message>
        <source>The values of x^2 - x + 41 for every whole number x from A to B, one to a line, each with its verdict: prime, or its smallest prime factor; and how many of them are prime. The values are prime for every x from 1 to 40.</source>
        <extracomment>answers</extracomment>
        <translation>Die Werte von x^2 - x + 41 für jede ganze Zahl x von A bis B, einer pro Zeile, jeder mit der Angabe, ob er eine Primzahl ist, oder sonst mit seinem kleinsten Primfaktor; dazu die Anzahl der Primzahlen unter ihnen. Für jedes x von 1 bis 40 sind die Werte Primzahlen.</translation>
    </message>
    <message>
        <source>the first x, a whole number from 1 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>das erste x, eine ganze Zahl von 1 bis 50000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>the last x, a whole number greater than A and at most A + 1000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>das letzte x, eine ganze Zahl größer als A und höchstens A + 1000.</translation>
    </message>
    <message>
        <source>the value on that line is prime.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>Der Wert in dieser Zeile ist eine Primzahl.</translation>
    </message>
    <message>
        <source>the value on that line is not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "DIVISIBLE BY"</extracomment>
        <translation>Der Wert in dieser Zeile ist keine Primzahl; die Zahl nach BY ist sein kleinster Primfaktor.</translation>
    </message>
    <message>
        <source>A is larger than 50000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE: MAX A = 50000"</extracomment>
        <translation>A ist größer als 50000. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is not greater than A. B is emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B ist nicht größer als A. Das Feld B wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is more than 1000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "RANGE (B - A)  MAX. 1000 !"</extracomment>
        <translation>B liegt mehr als 1000 über A. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 39 as A and 42 as B, and click R  U  N. The list reads "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" and "x = 42      1763     DIVISIBLE BY 41", and the number of primes reads "2".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 39 als A und 42 als B ein und klicken Sie auf R  U  N. Die Liste zeigt "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" und "x = 42      1763     DIVISIBLE BY 41", und die Anzahl der Primzahlen lautet "2".</translation>
    </message>
</context>
<context>
    <name>brenholt</name>
    <message>
        <source>Every way of writing an even number N greater than 2 as a sum of two primes p + q, with p not above q, in increasing p. The program illustrates the conjecture that every such N can be written so in at least one way.</source>
        <extracomment>answers</extracomment>
        <translation>Alle Darstellungen einer geraden Zahl N größer als 2 als Summe zweier Primzahlen p + q mit p nicht größer als q, nach wachsendem p geordnet. Das Programm veranschaulicht die Vermutung, dass sich jede solche Zahl N auf mindestens eine Weise so darstellen lässt.</translation>
    </message>
    <message>
        <source>N, an even whole number from 4 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "INPUT AN EVEN NUMBER:"</extracomment>
        <translation>N, eine gerade ganze Zahl von 4 bis 100000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N ist größer als 100000. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is odd, or not a whole number. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN EVEN NUMBER!"</extracomment>
        <translation>N ist ungerade oder keine ganze Zahl. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is even but less than 4 (an empty box reads as 0). N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN INTEGER EVEN NUMBER &gt; 2"</extracomment>
        <translation>N ist gerade, aber kleiner als 4 (ein leeres Feld gilt als 0). Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 28 as N and click RUN. The list reads "28   =    5   +    23" and "28   =    11   +    17".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 28 als N ein und klicken Sie auf RUN. Die Liste zeigt "28   =    5   +    23" und "28   =    11   +    17".</translation>
    </message>
</context>
<context>
    <name>exprem</name>
    <message>
        <source>The remainder of A to the power B divided by C, A^B mod C, computed exactly for whole numbers of any size up to 1000 digits each.</source>
        <extracomment>answers</extracomment>
        <translation>Der Rest von A hoch B bei Division durch C, also A^B mod C, exakt berechnet für ganze Zahlen beliebiger Größe mit jeweils bis zu 1000 Stellen.</translation>
    </message>
    <message>
        <source>a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "A ="</extracomment>
        <translation>eine ganze Zahl von mindestens 1 mit höchstens 1000 Stellen.</translation>
    </message>
    <message>
        <source>the power, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "B ="</extracomment>
        <translation>der Exponent, eine ganze Zahl von mindestens 1 mit höchstens 1000 Stellen.</translation>
    </message>
    <message>
        <source>the divisor, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "C ="</extracomment>
        <translation>der Divisor, eine ganze Zahl von mindestens 1 mit höchstens 1000 Stellen.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1; an empty box or one that does not begin with a number reads as 0. No box changes.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1; ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>A has more than 1000 digits. No box changes.</source>
        <extracomment>message "A MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>A hat mehr als 1000 Stellen. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B ist keine ganze Zahl oder kleiner als 1. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>B has more than 1000 digits. No box changes.</source>
        <extracomment>message "B MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>B hat mehr als 1000 Stellen. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C ist keine ganze Zahl oder kleiner als 1. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>C has more than 1000 digits. No box changes.</source>
        <extracomment>message "C MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>C hat mehr als 1000 Stellen. Kein Feld ändert sich.</translation>
    </message>
    <message>
        <source>Type 2 as A, 10 as B and 1000 as C, and click R   U   N. A^B MOD C reads "24", since 2^10 = 1024.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 2 als A, 10 als B und 1000 als C ein und klicken Sie auf R   U   N. A^B MOD C zeigt "24", denn 2^10 = 1024.</translation>
    </message>
</context>
<context>
    <name>order</name>
    <message>
        <source>The order of A modulo a prime P: the smallest power R of at least 1 for which A^R leaves the remainder 1 when divided by P; and whether A is a primitive root of P, that is whether its order is P - 1. The order always divides P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>Die Ordnung von A modulo einer Primzahl P: der kleinste positive Exponent R, für den A^R bei Division durch P den Rest 1 lässt; und ob A eine Primitivwurzel von P ist, d. h. ob seine Ordnung P - 1 ist. Die Ordnung ist stets ein Teiler von P - 1.</translation>
    </message>
    <message>
        <source>a whole number from 2 to P - 1.</source>
        <extracomment>box "A ="</extracomment>
        <translation>eine ganze Zahl von 2 bis P - 1.</translation>
    </message>
    <message>
        <source>an odd prime up to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>eine ungerade Primzahl bis 1000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 99991, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>füllt die Liste darunter mit den ungeraden Primzahlen von 3 bis 99991, damit man ein P nachschlagen kann.</translation>
    </message>
    <message>
        <source>the order of A is P - 1: the powers of A give every remainder from 1 to P - 1.</source>
        <extracomment>shows "PRIMITIVE ROOT !"</extracomment>
        <translation>Die Ordnung von A ist P - 1: Die Potenzen von A ergeben jeden Rest von 1 bis P - 1.</translation>
    </message>
    <message>
        <source>the order of A is less than P - 1; the box reads A IS NOT A PRIMITIVE ROOT, on two lines.</source>
        <extracomment>shows "A IS NOT A"</extracomment>
        <translation>Die Ordnung von A ist kleiner als P - 1; das Feld zeigt A IS NOT A PRIMITIVE ROOT in zwei Zeilen.</translation>
    </message>
    <message>
        <source>P is larger than 1000000. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P TOO LARGE"</extracomment>
        <translation>P ist größer als 1000000. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE &lt; P"</extracomment>
        <translation>A ist nicht kleiner als P (ein leeres Feld P gilt als 0). Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 2. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 1"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 2. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P ist keine ganze Zahl oder keine Primzahl. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R   U   N. ORDER OF A MODULO P reads "3", since 2^3 = 8 = 7 + 1, and the box to its right reads "A IS NOT A", "PRIMITIVE ROOT". With A = 3 the order is 6 and that box reads PRIMITIVE ROOT !.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 2 als A und 7 als P ein und klicken Sie auf R   U   N. ORDER OF A MODULO P zeigt "3", denn 2^3 = 8 = 7 + 1, und das Feld rechts daneben zeigt in zwei Zeilen "A IS NOT A" und "PRIMITIVE ROOT". Mit A = 3 ist die Ordnung 6, und dieses Feld zeigt PRIMITIVE ROOT !.</translation>
    </message>
</context>
<context>
    <name>sqremain</name>
    <message>
        <source>The quadratic residues of a prime P, the remainders that squares leave when divided by P, in increasing order; its quadratic non-residues, the other numbers from 1 to P - 1; and its least quadratic non-residue. Each RUN adds its residues and non-residues to what the lists hold: CLEAR empties them.</source>
        <extracomment>answers</extracomment>
        <translation>Die quadratischen Reste einer Primzahl P, also die Reste, die Quadratzahlen bei Division durch P lassen, in aufsteigender Reihenfolge; ihre quadratischen Nichtreste, die übrigen Zahlen von 1 bis P - 1; und ihr kleinster quadratischer Nichtrest. Jeder Klick auf RUN hängt die Reste und Nichtreste an das an, was die Listen schon enthalten; CLEAR leert sie.</translation>
    </message>
    <message>
        <source>P, a prime from 2 to 10000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "Enter a prime number."</extracomment>
        <translation>P, eine Primzahl von 2 bis 10000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "generates prime numbers"</extracomment>
        <translation>füllt die Liste darunter mit den ungeraden Primzahlen von 3 bis 9973, damit man ein P nachschlagen kann.</translation>
    </message>
    <message>
        <source>P is larger than 10000. P is emptied.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>P ist größer als 10000. Das Feld P wird geleert.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is less than 2. P is emptied.</source>
        <extracomment>message "INPUT A PRIME NUMBER !"</extracomment>
        <translation>P ist keine ganze Zahl oder kleiner als 2. Das Feld P wird geleert.</translation>
    </message>
    <message>
        <source>P is a whole number but not prime. P is emptied.</source>
        <extracomment>message "IT IS NOT A PRIME NUMBER !"</extracomment>
        <translation>P ist eine ganze Zahl, aber keine Primzahl. Das Feld P wird geleert.</translation>
    </message>
    <message>
        <source>Type 7 as P and click RUN. QUADRATIC RESIDUES reads "1", "2" and "4", since 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 and 2 x 2 = 4; QUADRATIC NON RESIDUES reads "3", "5" and "6", and the least non-residue is "3".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 7 als P ein und klicken Sie auf RUN. QUADRATIC RESIDUES zeigt "1", "2" und "4", denn 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 und 2 x 2 = 4; QUADRATIC NON RESIDUES zeigt "3", "5" und "6", und der kleinste Nichtrest ist "3".</translation>
    </message>
</context>
<context>
    <name>least</name>
    <message>
        <source>The least quadratic non-residue of an odd prime P, the smallest number that no square leaves as its remainder when divided by P; and the least primitive root of P, the smallest number whose powers leave every remainder from 1 to P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>Der kleinste quadratische Nichtrest einer ungeraden Primzahl P, also die kleinste Zahl, die keine Quadratzahl bei Division durch P als Rest lässt; und die kleinste Primitivwurzel von P, also die kleinste Zahl, deren Potenzen jeden Rest von 1 bis P - 1 lassen.</translation>
    </message>
    <message>
        <source>an odd prime from 3 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>eine ungerade Primzahl von 3 bis 50000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 49999, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>füllt die Liste darunter mit den ungeraden Primzahlen von 3 bis 49999, damit man ein P nachschlagen kann.</translation>
    </message>
    <message>
        <source>P is larger than 50000. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P ist größer als 50000. Das Feld P wird geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>P is even, not a whole number, less than 3 or not prime. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER"</extracomment>
        <translation>P ist gerade, keine ganze Zahl, kleiner als 3 oder keine Primzahl. Das Feld P wird geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Type 23 as P and click RUN. LEAST QUADRATIC NON RESIDUE reads "5", as 1, 2, 3 and 4 are the remainders of 1, 25, 49 and 4, and LEAST PRIMITIVE ROOT reads "5" as well.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 23 als P ein und klicken Sie auf RUN. LEAST QUADRATIC NON RESIDUE zeigt "5", da 1, 2, 3 und 4 die Reste von 1, 25, 49 und 4 sind, und LEAST PRIMITIVE ROOT zeigt ebenfalls "5".</translation>
    </message>
</context>
<context>
    <name>sqrootmod</name>
    <message>
        <source>The solutions of the quadratic congruence X^2 = A (mod P) for a prime P: whether A is a quadratic residue of P, the remainder of some square, and if it is, the two solutions X1 and X2 = P - X1 below P.</source>
        <extracomment>answers</extracomment>
        <translation>Die Lösungen der quadratischen Kongruenz X^2 = A (mod P) für eine Primzahl P: ob A ein quadratischer Rest von P ist, also der Rest einer Quadratzahl, und wenn ja, die beiden Lösungen X1 und X2 = P - X1, beide kleiner als P.</translation>
    </message>
    <message>
        <source>a whole number from 1 to P - 1. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>eine ganze Zahl von 1 bis P - 1. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>a prime from 2 to 99999.</source>
        <extracomment>box "P ="</extracomment>
        <translation>eine Primzahl von 2 bis 99999.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "CLICK  FOR  PRIME  NUMBERS"</extracomment>
        <translation>füllt die Liste darunter mit den ungeraden Primzahlen von 3 bis 9973, damit man ein P nachschlagen kann.</translation>
    </message>
    <message>
        <source>fills the list below it with the primes from 10007 to 99991.</source>
        <extracomment>button "MORE  PRIME  NUMBERS"</extracomment>
        <translation>füllt die Liste darunter mit den Primzahlen von 10007 bis 99991.</translation>
    </message>
    <message>
        <source>A is the remainder of a square; X1 and X2 are the two solutions.</source>
        <extracomment>shows "A IS A QUADRADIC RESIDUE OF P"</extracomment>
        <translation>A ist der Rest einer Quadratzahl; X1 und X2 sind die beiden Lösungen.</translation>
    </message>
    <message>
        <source>A is the remainder of no square.</source>
        <extracomment>shows "A IS A QUADRATIC NON-RESIDUE OF P"</extracomment>
        <translation>A ist der Rest keiner Quadratzahl.</translation>
    </message>
    <message>
        <source>X1 and X2 read so when A is a non-residue.</source>
        <extracomment>shows "NO SOLUTION"</extracomment>
        <translation>Diesen Text zeigen X1 und X2, wenn A ein Nichtrest ist.</translation>
    </message>
    <message>
        <source>P is larger than 99999. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P ist größer als 99999. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message " A MUST BE &lt; P"</extracomment>
        <translation>A ist nicht kleiner als P (ein leeres Feld P gilt als 0). Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P ist keine ganze Zahl oder keine Primzahl. Die Felder A und P werden geleert; die Antworten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R  U  N. The result reads "A IS A QUADRADIC RESIDUE OF P", X1 reads "3" and X2 reads "4": 3 x 3 = 9 and 4 x 4 = 16 both leave 2 when divided by 7.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 2 als A und 7 als P ein und klicken Sie auf R  U  N. Das Ergebnis lautet "A IS A QUADRADIC RESIDUE OF P", X1 zeigt "3" und X2 zeigt "4": 3 x 3 = 9 und 4 x 4 = 16 lassen bei Division durch 7 beide den Rest 2.</translation>
    </message>
</context>
<context>
    <name>divisors</name>
    <message>
        <source>The proper divisors of a whole number N, every divisor smaller than N, in increasing order; how many there are, and their sum. A sum equal to N marks a perfect number.</source>
        <extracomment>answers</extracomment>
        <translation>Die echten Teiler einer ganzen Zahl N, also alle Teiler, die kleiner als N sind, in aufsteigender Reihenfolge; ihre Anzahl und ihre Summe. Ist die Summe gleich N, so ist N eine vollkommene Zahl.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 9999999. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und die Liste ist leer; Anzahl und Summe bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N ist größer als 9999999. Das Feld N wird geleert, und die Liste ist leer; Anzahl und Summe bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Type 28 as N and click R  U  N. The list reads "1", "2", "4", "7" and "14", the number of divisors reads "5" and their sum "28": 28 is a perfect number.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 28 als N ein und klicken Sie auf R  U  N. Die Liste zeigt "1", "2", "4", "7" und "14", die Anzahl der Teiler ist "5" und ihre Summe "28": 28 ist eine vollkommene Zahl.</translation>
    </message>
</context>
<context>
    <name>amicable</name>
    <message>
        <source>The amicable numbers below 100000: pairs of two different numbers, each the sum of the proper divisors of the other, such as 220 and 284. It takes no input: each of four buttons lists the amicable numbers of one stretch, each on a line with its partner.</source>
        <extracomment>answers</extracomment>
        <translation>Die befreundeten Zahlen unter 100000: Paare zweier verschiedener Zahlen, von denen jede die Summe der echten Teiler der anderen ist, etwa 220 und 284. Das Programm braucht keine Eingabe: Jede der vier Schaltflächen listet die befreundeten Zahlen eines Abschnitts auf, jede in einer Zeile mit ihrer Partnerzahl.</translation>
    </message>
    <message>
        <source>lists the amicable numbers from 1 to 10000 in the list below it.</source>
        <extracomment>button "AMICABLE  &lt;  10000"</extracomment>
        <translation>listet die befreundeten Zahlen von 1 bis 10000 in der Liste darunter auf.</translation>
    </message>
    <message>
        <source>lists those from 10001 to 20000.</source>
        <extracomment>button "10000 &lt; AM. &lt; 20000"</extracomment>
        <translation>listet diejenigen von 10001 bis 20000 auf.</translation>
    </message>
    <message>
        <source>lists those from 20001 to 70000; there is none below 60000.</source>
        <extracomment>button "20000 &lt; AM. &lt; 70000"</extracomment>
        <translation>listet diejenigen von 20001 bis 70000 auf; unter 60000 gibt es keine.</translation>
    </message>
    <message>
        <source>lists those from 70001 to 99999; there is none above 90000.</source>
        <extracomment>button "70000 &lt; AM. &lt; 100000"</extracomment>
        <translation>listet diejenigen von 70001 bis 99999 auf; über 90000 gibt es keine.</translation>
    </message>
    <message>
        <source>Click AMICABLE  &lt;  10000. The list below it begins with "220       284" and "284       220", and its last line is "6368       6232".</source>
        <extracomment>example</extracomment>
        <translation>Klicken Sie auf AMICABLE  &lt;  10000. Die Liste darunter beginnt mit "220       284" und "284       220", und ihre letzte Zeile ist "6368       6232".</translation>
    </message>
</context>
<context>
    <name>aliquot</name>
    <message>
        <source>The aliquot sequence of a starting number N: each term is the sum of the proper divisors of the term before it. The terms are listed one to a line, and the result says how the sequence ends.</source>
        <extracomment>answers</extracomment>
        <translation>Die Inhaltsfolge (aliquote Folge, auch Inhaltskette) einer Startzahl N: Jedes Glied ist die Summe der echten Teiler des vorigen Glieds. Die Glieder werden eines pro Zeile aufgelistet, und das Ergebnis sagt, wie die Folge endet.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "ENTER THE STARTING NUMBER :"</extracomment>
        <translation>N, eine ganze Zahl von 1 bis 100000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>the sequence reaches 1 in the number of terms given, N included.</source>
        <extracomment>shows "The s. reaches 1 in"</extracomment>
        <translation>Die Folge erreicht die 1 nach der angegebenen Anzahl von Gliedern, N mitgezählt.</translation>
    </message>
    <message>
        <source>N is the sum of its own proper divisors, as 6 and 28 are.</source>
        <extracomment>shows "PERFECT NUMBER!"</extracomment>
        <translation>N ist die Summe seiner eigenen echten Teiler, wie 6 und 28.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after two steps: N and the term after it are an amicable pair, each the sum of the proper divisors of the other.</source>
        <extracomment>shows "AMICABLE NUMBERS !"</extracomment>
        <translation>Die Folge kehrt nach zwei Schritten zu N zurück: N und das Glied nach N bilden ein Paar befreundeter Zahlen, von denen jede die Summe der echten Teiler der anderen ist.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after more than two steps.</source>
        <extracomment>shows "SOCIABLE NUMBERS !"</extracomment>
        <translation>Die Folge kehrt erst nach mehr als zwei Schritten zu N zurück (gesellige Zahlen).</translation>
    </message>
    <message>
        <source>a term grew above 630000, and the sequence stops there.</source>
        <extracomment>shows "NUMBERS TOO LARGE !"</extracomment>
        <translation>Ein Glied wurde größer als 630000, und die Folge bricht dort ab.</translation>
    </message>
    <message>
        <source>the sequence went on for 100 steps, 101 terms with N, without ending in one of the ways above.</source>
        <extracomment>shows "STOP HERE !"</extracomment>
        <translation>Die Folge lief 100 Schritte weit, 101 Glieder mit N, ohne auf eine der oben genannten Arten zu enden.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N ist größer als 100000. Das Feld N wird geleert, und die Liste ist leer; das Ergebnis bleibt, wie es war.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und die Liste ist leer; das Ergebnis bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Type 12 as N and click R   U   N. The list reads 12, 16, 15, 9, 4, 3 and 1 (the proper divisors of 12 are 1, 2, 3, 4 and 6, which add up to 16), and the result reads "The s. reaches 1 in 7 terms".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 12 als N ein und klicken Sie auf R   U   N. Die Liste zeigt 12, 16, 15, 9, 4, 3 und 1 (die echten Teiler von 12 sind 1, 2, 3, 4 und 6, und ihre Summe ist 16), und das Ergebnis lautet "The s. reaches 1 in 7 terms".</translation>
    </message>
</context>
<context>
    <name>twosquares</name>
    <message>
        <source>Every way of writing a whole number N as X^2 + Y^2, with X and Y whole numbers of at least 1 and X not above Y, one line for each, in increasing X.</source>
        <extracomment>answers</extracomment>
        <translation>Alle Darstellungen einer ganzen Zahl N als X^2 + Y^2 mit ganzen Zahlen X und Y von mindestens 1 und X nicht größer als Y, eine Zeile für jede, nach wachsendem X geordnet.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 9999999. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is no sum of two squares of numbers of at least 1.</source>
        <extracomment>shows "NO SOLUTION !"</extracomment>
        <translation>N ist nicht die Summe zweier Quadrate von Zahlen, die mindestens 1 sind.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N ist größer als 9999999. Das Feld N behält die Eingabe, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N behält die Eingabe, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 65 as N and click R  U  N. The list reads "65  =   1^2 + 8^2" and "65  =   4^2 + 7^2". With N = 3 it reads NO SOLUTION !.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 65 als N ein und klicken Sie auf R  U  N. Die Liste zeigt "65  =   1^2 + 8^2" und "65  =   4^2 + 7^2". Mit N = 3 zeigt sie NO SOLUTION !.</translation>
    </message>
</context>
<context>
    <name>zeph</name>
    <message>
        <source>Every solution of the linear equation Ax + By = C in whole numbers x and y that are both at least 1, one line for each, in increasing x.</source>
        <extracomment>answers</extracomment>
        <translation>Alle Lösungen der linearen Gleichung Ax + By = C in ganzen Zahlen x und y, die beide mindestens 1 sind, eine Zeile für jede, nach wachsendem x geordnet.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 1000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 1000000.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10000000.</source>
        <extracomment>box "C ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 10000000.</translation>
    </message>
    <message>
        <source>the equation has no solution with x and y both at least 1.</source>
        <extracomment>shows "NO POSITIVE SOLUTION"</extracomment>
        <translation>Die Gleichung hat keine Lösung, in der x und y beide mindestens 1 sind.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A ist keine ganze Zahl oder kleiner als 1. Alle drei Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B ist keine ganze Zahl oder kleiner als 1. Alle drei Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C ist keine ganze Zahl oder kleiner als 1. Alle drei Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>A or B is larger than 1000000, or C is larger than 10000000. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBERS TOO LARGE"</extracomment>
        <translation>A oder B ist größer als 1000000, oder C ist größer als 10000000. Alle drei Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 3 as A, 5 as B and 31 as C, and click R  U  N. The list reads "x =  2     y =  5" and "x =  7     y =  2": 3 x 2 + 5 x 5 = 31 and 3 x 7 + 5 x 2 = 31.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 3 als A, 5 als B und 31 als C ein und klicken Sie auf R  U  N. Die Liste zeigt "x =  2     y =  5" und "x =  7     y =  2": 3 x 2 + 5 x 5 = 31 und 3 x 7 + 5 x 2 = 31.</translation>
    </message>
</context>
<context>
    <name>elliptic</name>
    <message>
        <source>The solutions of Mordell's equation K = A^2 - B^3 in whole numbers A and B of at least 1, with A up to a limit L, one line for each, in increasing A. The list ends with an empty line and DONE !.</source>
        <extracomment>answers</extracomment>
        <translation>Die Lösungen der Mordell-Gleichung K = A^2 - B^3 in ganzen Zahlen A und B von mindestens 1, mit A bis zu einer Schranke L, eine Zeile für jede, nach wachsendem A geordnet. Die Liste endet mit einer leeren Zeile und DONE !.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "K ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 100000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>L, the largest A tried, a whole number from 1 to 1000000.</source>
        <extracomment>box "LIMIT FOR A"</extracomment>
        <translation>L, das größte A, das ausprobiert wird, eine ganze Zahl von 1 bis 1000000.</translation>
    </message>
    <message>
        <source>no A up to L gives a solution.</source>
        <extracomment>shows "NO SOLUTION UP TO A ="</extracomment>
        <translation>Kein A bis L ergibt eine Lösung.</translation>
    </message>
    <message>
        <source>the last line of the list: the search has ended.</source>
        <extracomment>shows " DONE !"</extracomment>
        <translation>die letzte Zeile der Liste: Die Suche ist beendet.</translation>
    </message>
    <message>
        <source>K is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>K ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>K is larger than 100000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K TOO LARGE"</extracomment>
        <translation>K ist größer als 100000. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>L is larger than 1000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MAX. = 1000000"</extracomment>
        <translation>L ist größer als 1000000. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>L is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>L ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 17 as K and 400 as L, and click R U N. The list reads "17    =     5^2    -     2^3", then the solutions with A = 9, 23, 282 and 375, the last "17    =     375^2    -     52^3", then an empty line and "DONE !".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 17 als K und 400 als L ein und klicken Sie auf R U N. Die Liste zeigt "17    =     5^2    -     2^3", dann die Lösungen mit A = 9, 23, 282 und 375, die letzte davon "17    =     375^2    -     52^3", dann eine leere Zeile und "DONE !".</translation>
    </message>
</context>
<context>
    <name>hypoten</name>
    <message>
        <source>The Pythagorean triple that Euclid's formula builds from two whole numbers M and N with N below M: A = M^2 + N^2, B = M^2 - N^2 and C = 2MN, shown as A^2 = B^2 + C^2. The terms are exact, whatever their size.</source>
        <extracomment>answers</extracomment>
        <translation>Das pythagoreische Tripel, das die Formel von Euklid aus zwei ganzen Zahlen M und N mit N kleiner als M bildet: A = M^2 + N^2, B = M^2 - N^2 und C = 2MN, dargestellt als A^2 = B^2 + C^2. Die Zahlen sind exakt, wie groß sie auch werden.</translation>
    </message>
    <message>
        <source>a whole number of at least 2, with at most 1000 digits. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "M ="</extracomment>
        <translation>eine ganze Zahl von mindestens 2 mit höchstens 1000 Stellen. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to M - 1.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis M - 1.</translation>
    </message>
    <message>
        <source>M is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST BE INTEGER &gt; 0"</extracomment>
        <translation>M ist keine ganze Zahl oder kleiner als 1. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>M has more than 1000 digits. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>M hat mehr als 1000 Stellen. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is not less than M. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE &lt; M"</extracomment>
        <translation>N ist nicht kleiner als M. Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1 (an empty box reads as 0). Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1 (ein leeres Feld gilt als 0). Beide Felder werden geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 2 as M and 1 as N, and click CREATE  PYTHAGOREAN  TRIPLE. The list reads "5^2   =    3^2   + 4^2": 25 = 9 + 16.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 2 als M und 1 als N ein und klicken Sie auf CREATE  PYTHAGOREAN  TRIPLE. Die Liste zeigt "5^2   =    3^2   + 4^2": 25 = 9 + 16.</translation>
    </message>
</context>
<context>
    <name>falvero</name>
    <message>
        <source>The first 73 terms of the sequence that begins 1, 1 and in which every term is the sum of the two before it, each numbered. It takes no input. Every RUN adds the 73 terms to what the list holds: CLEAR empties it.</source>
        <extracomment>answers</extracomment>
        <translation>Die ersten 73 Glieder der Folge, die mit 1, 1 beginnt und in der jedes Glied die Summe der beiden vorigen ist, jedes mit seiner Nummer. Das Programm braucht keine Eingabe. Jeder Klick auf RUN hängt die 73 Glieder an das an, was die Liste schon enthält; CLEAR leert sie.</translation>
    </message>
    <message>
        <source>Click R   U   N. The list begins "1)        1", "2)        1", "3)        2" and ends with "73)      806515533049393".</source>
        <extracomment>example</extracomment>
        <translation>Klicken Sie auf R   U   N. Die Liste beginnt mit "1)        1", "2)        1", "3)        2" und endet mit "73)      806515533049393".</translation>
    </message>
</context>
<context>
    <name>marwick</name>
    <message>
        <source>The 3n+1 sequence of a starting number N: an even term is halved, an odd term becomes three times itself plus one, until the term 1. Every term is listed, numbered from 1, and exact however high it climbs.</source>
        <extracomment>answers</extracomment>
        <translation>Die 3n+1-Folge einer Startzahl N: Ein gerades Glied wird halbiert, aus einem ungeraden wird sein Dreifaches plus eins, bis zum Glied 1. Jedes Glied wird aufgelistet, von 1 an nummeriert, und ist exakt, wie hoch es auch steigt.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 1000000000. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is larger than 1000000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N ist größer als 1000000000. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 6 as N and click RUN. The list holds nine terms, 6, 3, 10, 5, 16, 8, 4, 2 and 1, from "1)                     6" to "9)                     1".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 6 als N ein und klicken Sie auf RUN. Die Liste enthält neun Glieder, 6, 3, 10, 5, 16, 8, 4, 2 und 1, von "1)                     6" bis "9)                     1".</translation>
    </message>
</context>
<context>
    <name>binomrow</name>
    <message>
        <source>Row N of the binomial triangle: the N + 1 binomial coefficients C(N, 0) to C(N, N), side by side, each the sum of the two above it in the row before. They are exact in every row.</source>
        <extracomment>answers</extracomment>
        <translation>Die Zeile N des Binomialdreiecks (Pascalsches Dreieck): die N + 1 Binomialkoeffizienten C(N, 0) bis C(N, N) nebeneinander, jeder die Summe der beiden über ihm in der vorigen Zeile. Sie sind in jeder Zeile exakt.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 50; a number with a fraction is first rounded to the nearest whole number, a half to the even one (2.5 gives row 2). A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>eine ganze Zahl von 1 bis 50; eine Zahl mit Nachkommastellen wird zuerst auf die nächste ganze Zahl gerundet, eine Zahl, die genau in der Mitte liegt, auf die gerade (2.5 ergibt Zeile 2). Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>the menu item shows the toolbox's name, version and licence.</source>
        <extracomment>button "About"</extracomment>
        <translation>Der Menüpunkt zeigt Name, Version und Lizenz des Werkzeugkastens.</translation>
    </message>
    <message>
        <source>N is less than 1 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N ist nach dem Runden kleiner als 1. Das Feld N wird geleert, ebenso die Zeile.</translation>
    </message>
    <message>
        <source>N is larger than 50 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N ist nach dem Runden größer als 50. Das Feld N wird geleert, ebenso die Zeile.</translation>
    </message>
    <message>
        <source>the About menu item was clicked. Nothing changes on the form.</source>
        <extracomment>message "@TOOLBOX_NAME@   version @PROJECT_VERSION@, @TOOLBOX_LICENCE@ licence"</extracomment>
        <translation>Der Menüpunkt About wurde angeklickt. Im Fenster ändert sich nichts.</translation>
    </message>
    <message>
        <source>Type 4 as N and click RUN. The row reads "1  4  6  4  1": (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 4 als N ein und klicken Sie auf RUN. Die Zeile lautet "1  4  6  4  1": (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</translation>
    </message>
</context>
<context>
    <name>ladderroot</name>
    <message>
        <source>The continued fraction of the square root of a squarefree whole number S: its partial quotients a0, a1, a2 ..., listed from a0 to the first quotient that equals twice a0, which ends the first period. The square root of S is a0 + 1/(a1 + 1/(a2 + ...)), and after the first period the quotients from a1 on repeat in the same order.</source>
        <extracomment>answers</extracomment>
        <translation>Der Kettenbruch der Quadratwurzel aus einer quadratfreien ganzen Zahl S: seine Teilnenner a0, a1, a2 ..., aufgelistet von a0 bis zum ersten Teilnenner, der doppelt so groß wie a0 ist; mit ihm endet die erste Periode. Die Quadratwurzel aus S ist a0 + 1/(a1 + 1/(a2 + ...)), und nach der ersten Periode wiederholen sich die Teilnenner ab a1 in derselben Reihenfolge.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 1000000 that no square other than 1 divides. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "S"</extracomment>
        <translation>eine ganze Zahl von 2 bis 1000000, die durch keine Quadratzahl außer 1 teilbar ist. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>S is not a whole number, or it is less than 2. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE AN INTEGER &gt;1"</extracomment>
        <translation>S ist keine ganze Zahl oder kleiner als 2. Das Feld S wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>S is larger than 1000000. S is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>S ist größer als 1000000. Das Feld S wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>a square other than 1 divides S, as 4 divides 12. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE SQUAREFREE"</extracomment>
        <translation>S ist durch eine Quadratzahl außer 1 teilbar, so wie 12 durch 4. Das Feld S wird geleert, und die Liste ist leer.</translation>
    </message>
    <message>
        <source>Type 7 as S and click R U N. The list reads "a 0        =     2", then a1 = 1, a2 = 1, a3 = 1 and "a 4        =     4": the square root of 7 is [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 7 als S ein und klicken Sie auf R U N. Die Liste zeigt "a 0        =     2", dann a1 = 1, a2 = 1, a3 = 1 und "a 4        =     4": Die Quadratwurzel aus 7 ist [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</translation>
    </message>
</context>
<context>
    <name>rootratio</name>
    <message>
        <source>The first 30 fractions a/b of the sequence that begins with 1/1 and goes from a/b to (a + 2b)/(a + b), each with its decimal value, printed on the form. The fractions come ever closer to the square root of 2, 1.41421356..., from below and above in turn. It takes no input.</source>
        <extracomment>answers</extracomment>
        <translation>Die ersten 30 Brüche a/b der Folge, die mit 1/1 beginnt und von a/b zu (a + 2b)/(a + b) übergeht, jeder mit seinem Dezimalwert, im Fenster ausgegeben. Die Brüche kommen der Quadratwurzel aus 2, 1.41421356..., immer näher, abwechselnd von unten und von oben. Das Programm braucht keine Eingabe.</translation>
    </message>
    <message>
        <source>Click R   U   N. The form prints "1 / 1" with the value "1", then "3 / 2" with "1.5", "7 / 5" with "1.4" and "17 / 12" with "1.41666666666667", and the thirtieth fraction, "152139002499 / 107578520350", with "1.4142135623731".</source>
        <extracomment>example</extracomment>
        <translation>Klicken Sie auf R   U   N. Das Fenster zeigt "1 / 1" mit dem Wert "1", dann "3 / 2" mit "1.5", "7 / 5" mit "1.4", "17 / 12" mit "1.41666666666667" und schließlich als dreißigsten Bruch "152139002499 / 107578520350" mit "1.4142135623731".</translation>
    </message>
</context>
<context>
    <name>circlemeter</name>
    <message>
        <source>The digits of pi after the decimal point, as many as asked for up to 10000, printed in groups of three, 60 to a line, with the last digit rounded, and under them the time the computation took. The scroll bar beside the digits moves through them. The digits are worked out with Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239), summing both series term by term.</source>
        <extracomment>answers</extracomment>
        <translation>Die Nachkommastellen von Pi, so viele wie gewünscht, bis zu 10000, ausgegeben in Dreiergruppen, 60 pro Zeile, die letzte Ziffer gerundet, und darunter die Rechenzeit. Mit der Bildlaufleiste neben den Ziffern blättert man durch sie. Die Ziffern werden mit der Formel von Machin berechnet, pi = 16 arctan(1/5) - 4 arctan(1/239), deren beide Reihen Glied für Glied summiert werden.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 10000. The digits are worked out four at a time, so the last line may end a few digits short of N or beyond it. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) ="</extracomment>
        <translation>N, eine ganze Zahl von 1 bis 10000. Die Ziffern werden jeweils zu viert berechnet, daher kann die letzte Zeile ein paar Ziffern vor oder nach der N-ten Ziffer enden. Ein leeres Feld oder eines, das nicht mit einer Zahl beginnt, gilt als 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the digits are erased.</source>
        <extracomment>message "INPUT AN INTEGER &gt; 0 !"</extracomment>
        <translation>N ist keine ganze Zahl oder kleiner als 1. Das Feld N wird geleert, und die Ziffern werden gelöscht.</translation>
    </message>
    <message>
        <source>N is larger than 10000. N is emptied, and the digits are erased.</source>
        <extracomment>message "NUMBER OF DIGITS MAX. 10000"</extracomment>
        <translation>N ist größer als 10000. Das Feld N wird geleert, und die Ziffern werden gelöscht.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The picture prints "pi ~ 3. ...", then "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" and a second line that ends with "342 117 068 0". The first hundred digits end in 0679 and the next four are 8214, so the last four printed are rounded up to 0680, which changes the 99th digit as well as the hundredth. Under the digits the picture prints "Computation time:".</source>
        <extracomment>example</extracomment>
        <translation>Tippen Sie 100 als N ein und klicken Sie auf R  U  N. Das Bildfeld zeigt "pi ~ 3. ...", dann "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" und eine zweite Zeile, die mit "342 117 068 0" endet. Die ersten hundert Nachkommastellen enden auf 0679, und die nächsten vier lauten 8214; deshalb werden die letzten vier ausgegebenen Ziffern auf 0680 aufgerundet, was außer der hundertsten auch die 99. Ziffer ändert. Unter den Ziffern zeigt das Bildfeld "Computation time:".</translation>
    </message>
</context>
</TS>
