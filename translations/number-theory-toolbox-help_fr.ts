<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1: Help</source>
        <translation>%1 : aide</translation>
    </message>
    <message>
        <source>What %1 answers, what its boxes take, its messages and a worked example. Escape closes this window.</source>
        <translation>Ce que donne %1, ce qu’acceptent ses cases, ses messages et un exemple détaillé. Échap ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Help of %1</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>Le texte de l’aide ; les flèches et Page précédente et Page suivante le parcourent.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Ferme l’aide.</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>What the answer can read</source>
        <translation>Ce que la réponse peut afficher</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. The lists are emptied, which gives that memory back, and the program goes on.</source>
        <translation>une réponse demandait plus de mémoire qu’il n’en restait à l’ordinateur. Les listes sont vidées, ce qui libère cette mémoire, et le programme continue.</translation>
    </message>
    <message>
        <source>an answer needed more memory than the computer had left. What it had taken is given back, and the program goes on.</source>
        <translation>une réponse demandait plus de mémoire qu’il n’en restait à l’ordinateur. Ce qu’elle avait pris est libéré, et le programme continue.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Buttons and keys</source>
        <translation>Boutons et touches</translation>
    </message>
    <message>
        <source>The form's RUN button works out the answer, CLEAR empties its boxes and lists, and EXIT closes the program.</source>
        <translation>Le bouton RUN de la fenêtre calcule la réponse, CLEAR vide ses cases et ses listes, et EXIT ferme le programme.</translation>
    </message>
    <message>
        <source>Tab moves to the next box or button, Shift+Tab to the one before.</source>
        <translation>Tab passe à la case ou au bouton suivant, Maj+Tab à la case ou au bouton précédent.</translation>
    </message>
    <message>
        <source>Return or Space clicks the button that has the focus. No button is clicked by Return or Escape in a box.</source>
        <translation>Entrée ou Espace actionne le bouton qui a le focus. Dans une case, Entrée et Échap n’actionnent aucun bouton.</translation>
    </message>
    <message>
        <source>F1 opens this help; Escape or Ctrl+W closes it.</source>
        <translation>F1 ouvre cette aide ; Échap ou Ctrl+W la ferme.</translation>
    </message>
    <message>
        <source>Ctrl+W or Ctrl+Q closes the program, as its EXIT button does.</source>
        <translation>Ctrl+W ou Ctrl+Q ferme le programme, comme le fait son bouton EXIT.</translation>
    </message>
</context>
<context>
    <name>test</name>
    <message>
        <source>Whether a whole number N is prime, and if it is not, the smallest prime that divides it. The test divides N by 2, then by every whole number from 3 up to the square root of N.</source>
        <extracomment>answers</extracomment>
        <translation>Indique si un nombre entier N est premier et, s’il ne l’est pas, donne le plus petit nombre premier qui le divise. Le test divise N par 2, puis par chaque nombre entier de 3 jusqu’à la racine carrée de N.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 9999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 2 à 9999999999. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N has no divisor but 1 and itself.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>N n’a pas d’autre diviseur que 1 et lui-même.</translation>
    </message>
    <message>
        <source>N is even and larger than 2.</source>
        <extracomment>shows "NOT A PRIME NUMBER : DIVISIBLE BY 2"</extracomment>
        <translation>N est pair et strictement supérieur à 2.</translation>
    </message>
    <message>
        <source>N is odd and not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "NOT A PRIME NUMBER: DIVISIBLE BY"</extracomment>
        <translation>N est impair et n’est pas premier ; le nombre qui suit BY est son plus petit facteur premier.</translation>
    </message>
    <message>
        <source>N is larger than 9999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N dépasse 9999999999. La case N est vidée ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 2. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; = 2"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 2. La case N est vidée ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>Type 91 as N and click R  U  N. The answer reads "NOT A PRIME NUMBER: DIVISIBLE BY 7", since 91 = 7 x 13.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 91 pour N, puis cliquez sur R  U  N. La réponse affiche "NOT A PRIME NUMBER: DIVISIBLE BY 7", car 91 = 7 x 13.</translation>
    </message>
</context>
<context>
    <name>upstep</name>
    <message>
        <source>The smallest prime greater than a whole number N.</source>
        <extracomment>answers</extracomment>
        <translation>Le plus petit nombre premier strictement supérieur à un nombre entier N.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 999999999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 999999999999. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>N is larger than 999999999999. N is emptied; the answer keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N dépasse 999999999999. La case N est vidée ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>Type 24 as N and click R U N. UPSTEP (N) reads "29": 25 = 5 x 5, 26 and 28 are even and 27 = 3 x 3 x 3.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 24 pour N, puis cliquez sur R U N. UPSTEP (N) affiche "29" : 25 = 5 x 5, 26 et 28 sont pairs et 27 = 3 x 3 x 3.</translation>
    </message>
</context>
<context>
    <name>decompose</name>
    <message>
        <source>The prime factors of a whole number N, in rising order and each as often as it divides N, printed on the form below the box as a product such as 2 * 2 * 3. A prime N prints as itself alone, and N = 1 prints 1.</source>
        <extracomment>answers</extracomment>
        <translation>Les facteurs premiers d’un nombre entier N, par ordre croissant, chacun répété autant de fois qu’il divise N, écrits dans la fenêtre, au-dessous de la case, sous la forme d’un produit tel que 2 * 2 * 3. Pour un nombre premier N, la fenêtre affiche N seul, et pour N = 1 elle affiche 1.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1111111111. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 1111111111. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the form holds no product.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et la fenêtre n’affiche aucun produit.</translation>
    </message>
    <message>
        <source>N is larger than 1111111111. N is emptied, and the form holds no product.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N dépasse 1111111111. La case N est vidée et la fenêtre n’affiche aucun produit.</translation>
    </message>
    <message>
        <source>Type 360 as N and click FACTOR. The form prints "2 * 2 * 2 * 3 * 3 * 5".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 360 pour N, puis cliquez sur FACTOR. La fenêtre affiche "2 * 2 * 2 * 3 * 3 * 5".</translation>
    </message>
</context>
<context>
    <name>pairscan</name>
    <message>
        <source>The first 20 pairs of twin primes, primes p and p + 2, whose smaller member is at least N. The search looks no further than N + 1000000.</source>
        <extracomment>answers</extracomment>
        <translation>Les 20 premiers couples de nombres premiers jumeaux, c’est-à-dire de nombres premiers p et p + 2, dont le plus petit est au moins égal à N. La recherche ne va pas au-delà de N + 1000000.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 99000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 99000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>N is larger than 99000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N dépasse 99000000. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The list begins with "101      103" and "107      109", and its twentieth pair is "617      619".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 100 pour N, puis cliquez sur R  U  N. La liste commence par "101      103" et "107      109", et son vingtième couple est "617      619".</translation>
    </message>
</context>
<context>
    <name>zelphine</name>
    <message>
        <source>Every prime p from A to B for which 2p + 1 is prime too, each on a line with its partner 2p + 1. The range B - A is at most 10000.</source>
        <extracomment>answers</extracomment>
        <translation>Tous les nombres premiers p de A à B pour lesquels 2p + 1 est premier lui aussi, chacun sur une ligne avec son partenaire 2p + 1. La longueur B - A de l’intervalle ne dépasse pas 10000.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 99999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>le début de l’intervalle, un nombre entier de 1 à 99999999. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A and at most A + 10000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>la fin de l’intervalle, un nombre entier strictement supérieur à A et au plus égal à A + 10000.</translation>
    </message>
    <message>
        <source>A is larger than 99999999. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>A dépasse 99999999. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B est inférieur ou égal à A. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is more than 10000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B-A  MAX. 10000"</extracomment>
        <translation>B dépasse A de plus de 10000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 1 as A and 30 as B, and click R  U  N. The list holds six lines, from "2                5" to "29                59": the primes 2, 3, 5, 11, 23 and 29.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 1 pour A et 30 pour B, puis cliquez sur R  U  N. La liste compte six lignes, de "2                5" à "29                59" : ce sont les nombres premiers 2, 3, 5, 11, 23 et 29.</translation>
    </message>
</context>
<context>
    <name>desert</name>
    <message>
        <source>The widest gap between two consecutive primes from A to B: the two primes and how many numbers that are not prime lie between them, in one sentence. The first gap is measured from 2 when A is 1 or 2, from A itself when A is any other odd number, and from A + 1 when A is any other even number.</source>
        <extracomment>answers</extracomment>
        <translation>Le plus grand écart entre deux nombres premiers consécutifs de A à B : les deux nombres premiers et le nombre d’entiers non premiers situés entre eux, en une phrase. Le premier écart est mesuré à partir de 2 lorsque A vaut 1 ou 2, à partir de A lui-même lorsque A est un autre nombre impair, et à partir de A + 1 lorsque A est un autre nombre pair.</translation>
    </message>
    <message>
        <source>where the range begins, a whole number from 1 to 10000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>le début de l’intervalle, un nombre entier de 1 à 10000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>where the range ends, a whole number greater than A, at most 10000000 and at most A + 100000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>la fin de l’intervalle, un nombre entier strictement supérieur à A qui ne dépasse ni 10000000 ni A + 100000.</translation>
    </message>
    <message>
        <source>the sentence of the widest gap, as BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</source>
        <extracomment>shows "BETWEEN"</extracomment>
        <translation>la phrase du plus grand écart, par exemple BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES.</translation>
    </message>
    <message>
        <source>the range holds one prime only, at its start, so there is no gap to measure.</source>
        <extracomment>shows "THERE IS ONLY ONE PRIME NUMBER:"</extracomment>
        <translation>l’intervalle ne contient qu’un seul nombre premier, à son début, si bien qu’il n’y a aucun écart à mesurer.</translation>
    </message>
    <message>
        <source>the range holds no prime at all.</source>
        <extracomment>shows "THERE IS NO PRIME NUMBER"</extracomment>
        <translation>l’intervalle ne contient aucun nombre premier.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>A is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. A = 10000000"</extracomment>
        <translation>A dépasse 10000000. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt;0"</extracomment>
        <translation>B n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>B is more than 100000 above A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. INTERVAL = 100000"</extracomment>
        <translation>B dépasse A de plus de 100000. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>B is not greater than A. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B est inférieur ou égal à A. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>B is larger than 10000000. Both boxes are emptied; the answer keeps what it showed.</source>
        <extracomment>message "MAX. B = 10000000"</extracomment>
        <translation>B dépasse 10000000. Les deux cases sont vidées ; la réponse garde ce qu’elle affichait.</translation>
    </message>
    <message>
        <source>Type 1 as A and 100 as B, and click R U N. The answer reads "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES": 90 to 96 are not prime.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 1 pour A et 100 pour B, puis cliquez sur R U N. La réponse affiche "BETWEEN 89 AND 97 THERE IS AN INTERVAL OF 7 NON-PRIMES" : les nombres de 90 à 96 ne sont pas premiers.</translation>
    </message>
</context>
<context>
    <name>sweeper</name>
    <message>
        <source>Every prime from a lower limit to an upper limit, one to a line, and how many there are. The range is at most 10000 wide; a range that starts at 0 or 1 starts at 2.</source>
        <extracomment>answers</extracomment>
        <translation>Tous les nombres premiers compris entre une borne inférieure et une borne supérieure, bornes incluses, un par ligne, et leur nombre. L’intervalle a une longueur d’au plus 10000 ; un intervalle qui commence à 0 ou à 1 commence en fait à 2.</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "LOWER LIMIT ="</extracomment>
        <translation>un nombre entier de 0 à 1000000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>a whole number greater than the lower limit and at most 10000 above it.</source>
        <extracomment>box "UPPER LIMIT ="</extracomment>
        <translation>un nombre entier strictement supérieur à la borne inférieure, qui la dépasse d’au plus 10000.</translation>
    </message>
    <message>
        <source>the lower limit is not a whole number, or it is less than 0. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "LOWER LIMIT MUST BE AN INTEGER &gt; = 0"</extracomment>
        <translation>la borne inférieure n’est pas un nombre entier ou est strictement inférieure à 0. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>the upper limit is not a whole number, or it is less than 1. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>la borne supérieure n’est pas un nombre entier ou est strictement inférieure à 1. La case de la borne supérieure est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>the upper limit is more than 10000 above the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "INTERVAL TOO LARGE !"</extracomment>
        <translation>la borne supérieure dépasse la borne inférieure de plus de 10000. La case de la borne supérieure est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>the lower limit is larger than 1000000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TO LARGE !"</extracomment>
        <translation>la borne inférieure dépasse 1000000000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>the upper limit is not greater than the lower limit. The upper limit is emptied, and the list is empty.</source>
        <extracomment>message "UPPER LIMIT MUST BE &gt; LOWER LIMIT !"</extracomment>
        <translation>la borne supérieure est inférieure ou égale à la borne inférieure. La case de la borne supérieure est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 0 as the lower limit and 30 as the upper limit, and click FIND   PRIME   NUMBERS. The list holds the ten primes from "2" to "29", and PRIME NUMBERS IN THE RANGE reads "10".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 0 comme borne inférieure et 30 comme borne supérieure, puis cliquez sur FIND   PRIME   NUMBERS. La liste contient les dix nombres premiers de "2" à "29", et PRIME NUMBERS IN THE RANGE affiche "10".</translation>
    </message>
</context>
<context>
    <name>fortyone</name>
    <message>
        <source>The values of x^2 - x + 41 for every whole number x from A to B, one to a line, each with its verdict: prime, or its smallest prime factor; and how many of them are prime. The values are prime for every x from 1 to 40.</source>
        <extracomment>answers</extracomment>
        <translation>Les valeurs de x^2 - x + 41 pour chaque nombre entier x de A à B, une par ligne, chacune avec son verdict : premier, ou son plus petit facteur premier ; et le nombre de ces valeurs qui sont premières. Les valeurs sont premières pour tout x de 1 à 40.</translation>
    </message>
    <message>
        <source>the first x, a whole number from 1 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>le premier x, un nombre entier de 1 à 50000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>the last x, a whole number greater than A and at most A + 1000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>le dernier x, un nombre entier strictement supérieur à A et au plus égal à A + 1000.</translation>
    </message>
    <message>
        <source>the value on that line is prime.</source>
        <extracomment>shows "PRIME NUMBER"</extracomment>
        <translation>la valeur de cette ligne est un nombre premier.</translation>
    </message>
    <message>
        <source>the value on that line is not prime; the number after BY is its smallest prime factor.</source>
        <extracomment>shows "DIVISIBLE BY"</extracomment>
        <translation>la valeur de cette ligne n’est pas première ; le nombre qui suit BY est son plus petit facteur premier.</translation>
    </message>
    <message>
        <source>A is larger than 50000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE: MAX A = 50000"</extracomment>
        <translation>A dépasse 50000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>B n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is not greater than A. B is emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE &gt; A !"</extracomment>
        <translation>B est inférieur ou égal à A. La case B est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>B is more than 1000 above A. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "RANGE (B - A)  MAX. 1000 !"</extracomment>
        <translation>B dépasse A de plus de 1000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 39 as A and 42 as B, and click R  U  N. The list reads "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" and "x = 42      1763     DIVISIBLE BY 41", and the number of primes reads "2".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 39 pour A et 42 pour B, puis cliquez sur R  U  N. La liste affiche "x = 39      1523     PRIME NUMBER", "x = 40      1601     PRIME NUMBER", "x = 41      1681     DIVISIBLE BY 41" et "x = 42      1763     DIVISIBLE BY 41", et le nombre de valeurs premières est "2".</translation>
    </message>
</context>
<context>
    <name>brenholt</name>
    <message>
        <source>Every way of writing an even number N greater than 2 as a sum of two primes p + q, with p not above q, in increasing p. The program illustrates the conjecture that every such N can be written so in at least one way.</source>
        <extracomment>answers</extracomment>
        <translation>Toutes les écritures d’un nombre pair N strictement supérieur à 2 comme somme de deux nombres premiers p + q, avec p inférieur ou égal à q, par ordre croissant de p. Le programme illustre la conjecture selon laquelle tout nombre N de ce type s’écrit ainsi d’au moins une façon.</translation>
    </message>
    <message>
        <source>N, an even whole number from 4 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "INPUT AN EVEN NUMBER:"</extracomment>
        <translation>N, un nombre entier pair de 4 à 100000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N dépasse 100000. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>N is odd, or not a whole number. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN EVEN NUMBER!"</extracomment>
        <translation>N est impair ou n’est pas un nombre entier. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>N is even but less than 4 (an empty box reads as 0). N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE AN INTEGER EVEN NUMBER &gt; 2"</extracomment>
        <translation>N est pair mais strictement inférieur à 4 (une case vide vaut 0). La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 28 as N and click RUN. The list reads "28   =    5   +    23" and "28   =    11   +    17".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 28 pour N, puis cliquez sur RUN. La liste affiche "28   =    5   +    23" et "28   =    11   +    17".</translation>
    </message>
</context>
<context>
    <name>exprem</name>
    <message>
        <source>The remainder of A to the power B divided by C, A^B mod C, computed exactly for whole numbers of any size up to 1000 digits each.</source>
        <extracomment>answers</extracomment>
        <translation>Le reste de la division de A puissance B par C, A^B mod C, calculé de façon exacte pour des nombres entiers de n’importe quelle taille, jusqu’à 1000 chiffres chacun.</translation>
    </message>
    <message>
        <source>a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un nombre entier au moins égal à 1, d’au plus 1000 chiffres.</translation>
    </message>
    <message>
        <source>the power, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "B ="</extracomment>
        <translation>l’exposant, un nombre entier au moins égal à 1, d’au plus 1000 chiffres.</translation>
    </message>
    <message>
        <source>the divisor, a whole number of at least 1, with at most 1000 digits.</source>
        <extracomment>box "C ="</extracomment>
        <translation>le diviseur, un nombre entier au moins égal à 1, d’au plus 1000 chiffres.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1; an empty box or one that does not begin with a number reads as 0. No box changes.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1 ; une case vide ou dont le texte ne commence pas par un nombre vaut 0. Aucune case ne change.</translation>
    </message>
    <message>
        <source>A has more than 1000 digits. No box changes.</source>
        <extracomment>message "A MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>A a plus de 1000 chiffres. Aucune case ne change.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B n’est pas un nombre entier ou est strictement inférieur à 1. Aucune case ne change.</translation>
    </message>
    <message>
        <source>B has more than 1000 digits. No box changes.</source>
        <extracomment>message "B MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>B a plus de 1000 chiffres. Aucune case ne change.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. No box changes.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C n’est pas un nombre entier ou est strictement inférieur à 1. Aucune case ne change.</translation>
    </message>
    <message>
        <source>C has more than 1000 digits. No box changes.</source>
        <extracomment>message "C MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>C a plus de 1000 chiffres. Aucune case ne change.</translation>
    </message>
    <message>
        <source>Type 2 as A, 10 as B and 1000 as C, and click R   U   N. A^B MOD C reads "24", since 2^10 = 1024.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 2 pour A, 10 pour B et 1000 pour C, puis cliquez sur R   U   N. A^B MOD C affiche "24", car 2^10 = 1024.</translation>
    </message>
</context>
<context>
    <name>order</name>
    <message>
        <source>The order of A modulo a prime P: the smallest power R of at least 1 for which A^R leaves the remainder 1 when divided by P; and whether A is a primitive root of P, that is whether its order is P - 1. The order always divides P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>L’ordre de A modulo un nombre premier P, c’est-à-dire le plus petit exposant R au moins égal à 1 tel que A^R ait pour reste 1 dans la division par P ; le programme indique aussi si A est une racine primitive de P, c’est-à-dire si son ordre vaut P - 1. L’ordre divise toujours P - 1.</translation>
    </message>
    <message>
        <source>a whole number from 2 to P - 1.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un nombre entier de 2 à P - 1.</translation>
    </message>
    <message>
        <source>an odd prime up to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un nombre premier impair qui ne dépasse pas 1000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 99991, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>remplit la liste au-dessous avec les nombres premiers impairs de 3 à 99991, pour y chercher un P.</translation>
    </message>
    <message>
        <source>the order of A is P - 1: the powers of A give every remainder from 1 to P - 1.</source>
        <extracomment>shows "PRIMITIVE ROOT !"</extracomment>
        <translation>l’ordre de A vaut P - 1 : les puissances de A donnent tous les restes de 1 à P - 1.</translation>
    </message>
    <message>
        <source>the order of A is less than P - 1; the box reads A IS NOT A PRIMITIVE ROOT, on two lines.</source>
        <extracomment>shows "A IS NOT A"</extracomment>
        <translation>l’ordre de A est strictement inférieur à P - 1 ; la case affiche A IS NOT A PRIMITIVE ROOT, sur deux lignes.</translation>
    </message>
    <message>
        <source>P is larger than 1000000. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P TOO LARGE"</extracomment>
        <translation>P dépasse 1000000. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE &lt; P"</extracomment>
        <translation>A est supérieur ou égal à P (une case P vide vaut 0). Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 2. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 1"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 2. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P n’est pas un nombre entier ou n’est pas premier. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R   U   N. ORDER OF A MODULO P reads "3", since 2^3 = 8 = 7 + 1, and the box to its right reads "A IS NOT A", "PRIMITIVE ROOT". With A = 3 the order is 6 and that box reads PRIMITIVE ROOT !.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 2 pour A et 7 pour P, puis cliquez sur R   U   N. ORDER OF A MODULO P affiche "3", car 2^3 = 8 = 7 + 1, et la case située à sa droite affiche "A IS NOT A" puis "PRIMITIVE ROOT". Avec A = 3, l’ordre vaut 6 et cette case affiche PRIMITIVE ROOT !.</translation>
    </message>
</context>
<context>
    <name>sqremain</name>
    <message>
        <source>The quadratic residues of a prime P, the remainders that squares leave when divided by P, in increasing order; its quadratic non-residues, the other numbers from 1 to P - 1; and its least quadratic non-residue. Each RUN adds its residues and non-residues to what the lists hold: CLEAR empties them.</source>
        <extracomment>answers</extracomment>
        <translation>Les résidus quadratiques d’un nombre premier P, c’est-à-dire les restes que laissent les carrés dans la division par P, par ordre croissant ; ses non-résidus quadratiques, les autres nombres de 1 à P - 1 ; et son plus petit non-résidu quadratique. Chaque clic sur RUN ajoute les résidus et les non-résidus de P à ce que contiennent déjà les listes : CLEAR les vide.</translation>
    </message>
    <message>
        <source>P, a prime from 2 to 10000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "Enter a prime number."</extracomment>
        <translation>P, un nombre premier de 2 à 10000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "generates prime numbers"</extracomment>
        <translation>remplit la liste au-dessous avec les nombres premiers impairs de 3 à 9973, pour y chercher un P.</translation>
    </message>
    <message>
        <source>P is larger than 10000. P is emptied.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>P dépasse 10000. La case P est vidée.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is less than 2. P is emptied.</source>
        <extracomment>message "INPUT A PRIME NUMBER !"</extracomment>
        <translation>P n’est pas un nombre entier ou est strictement inférieur à 2. La case P est vidée.</translation>
    </message>
    <message>
        <source>P is a whole number but not prime. P is emptied.</source>
        <extracomment>message "IT IS NOT A PRIME NUMBER !"</extracomment>
        <translation>P est un nombre entier mais n’est pas premier. La case P est vidée.</translation>
    </message>
    <message>
        <source>Type 7 as P and click RUN. QUADRATIC RESIDUES reads "1", "2" and "4", since 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 and 2 x 2 = 4; QUADRATIC NON RESIDUES reads "3", "5" and "6", and the least non-residue is "3".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 7 pour P, puis cliquez sur RUN. QUADRATIC RESIDUES affiche "1", "2" et "4", car 1 x 1 = 1, 3 x 3 = 9 = 7 + 2 et 2 x 2 = 4 ; QUADRATIC NON RESIDUES affiche "3", "5" et "6", et le plus petit non-résidu est "3".</translation>
    </message>
</context>
<context>
    <name>least</name>
    <message>
        <source>The least quadratic non-residue of an odd prime P, the smallest number that no square leaves as its remainder when divided by P; and the least primitive root of P, the smallest number whose powers leave every remainder from 1 to P - 1.</source>
        <extracomment>answers</extracomment>
        <translation>Le plus petit non-résidu quadratique d’un nombre premier impair P, c’est-à-dire le plus petit nombre qui n’est le reste d’aucun carré dans la division par P ; et la plus petite racine primitive de P, c’est-à-dire le plus petit nombre dont les puissances donnent tous les restes de 1 à P - 1.</translation>
    </message>
    <message>
        <source>an odd prime from 3 to 50000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un nombre premier impair de 3 à 50000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 49999, to look up a P.</source>
        <extracomment>button "CLICK FOR PRIME NUMBERS"</extracomment>
        <translation>remplit la liste au-dessous avec les nombres premiers impairs de 3 à 49999, pour y chercher un P.</translation>
    </message>
    <message>
        <source>P is larger than 50000. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P dépasse 50000. La case P est vidée ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>P is even, not a whole number, less than 3 or not prime. P is emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER"</extracomment>
        <translation>P est pair, n’est pas un nombre entier, est strictement inférieur à 3 ou n’est pas premier. La case P est vidée ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>Type 23 as P and click RUN. LEAST QUADRATIC NON RESIDUE reads "5", as 1, 2, 3 and 4 are the remainders of 1, 25, 49 and 4, and LEAST PRIMITIVE ROOT reads "5" as well.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 23 pour P, puis cliquez sur RUN. LEAST QUADRATIC NON RESIDUE affiche "5", car 1, 2, 3 et 4 sont les restes de 1, 25, 49 et 4 dans la division par 23, et LEAST PRIMITIVE ROOT affiche "5" lui aussi.</translation>
    </message>
</context>
<context>
    <name>sqrootmod</name>
    <message>
        <source>The solutions of the quadratic congruence X^2 = A (mod P) for a prime P: whether A is a quadratic residue of P, the remainder of some square, and if it is, the two solutions X1 and X2 = P - X1 below P.</source>
        <extracomment>answers</extracomment>
        <translation>Les solutions de la congruence du second degré X^2 = A (mod P), pour un nombre premier P : le programme indique si A est un résidu quadratique de P, c’est-à-dire le reste d’un carré, et, dans ce cas, donne les deux solutions X1 et X2 = P - X1 inférieures à P.</translation>
    </message>
    <message>
        <source>a whole number from 1 to P - 1. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un nombre entier de 1 à P - 1. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>a prime from 2 to 99999.</source>
        <extracomment>box "P ="</extracomment>
        <translation>un nombre premier de 2 à 99999.</translation>
    </message>
    <message>
        <source>fills the list below it with the odd primes from 3 to 9973, to look up a P.</source>
        <extracomment>button "CLICK  FOR  PRIME  NUMBERS"</extracomment>
        <translation>remplit la liste au-dessous avec les nombres premiers impairs de 3 à 9973, pour y chercher un P.</translation>
    </message>
    <message>
        <source>fills the list below it with the primes from 10007 to 99991.</source>
        <extracomment>button "MORE  PRIME  NUMBERS"</extracomment>
        <translation>remplit la liste au-dessous avec les nombres premiers de 10007 à 99991.</translation>
    </message>
    <message>
        <source>A is the remainder of a square; X1 and X2 are the two solutions.</source>
        <extracomment>shows "A IS A QUADRADIC RESIDUE OF P"</extracomment>
        <translation>A est le reste d’un carré ; X1 et X2 sont les deux solutions.</translation>
    </message>
    <message>
        <source>A is the remainder of no square.</source>
        <extracomment>shows "A IS A QUADRATIC NON-RESIDUE OF P"</extracomment>
        <translation>A n’est le reste d’aucun carré.</translation>
    </message>
    <message>
        <source>X1 and X2 read so when A is a non-residue.</source>
        <extracomment>shows "NO SOLUTION"</extracomment>
        <translation>X1 et X2 affichent ce texte lorsque A est un non-résidu.</translation>
    </message>
    <message>
        <source>P is larger than 99999. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>P dépasse 99999. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "A MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>A is not less than P (an empty P reads as 0). A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message " A MUST BE &lt; P"</extracomment>
        <translation>A est supérieur ou égal à P (une case P vide vaut 0). Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>P is not a whole number, or it is not prime. A and P are emptied; the answers keep what they showed.</source>
        <extracomment>message "P MUST BE A PRIME NUMBER !"</extracomment>
        <translation>P n’est pas un nombre entier ou n’est pas premier. Les cases A et P sont vidées ; les réponses gardent ce qu’elles affichaient.</translation>
    </message>
    <message>
        <source>Type 2 as A and 7 as P, and click R  U  N. The result reads "A IS A QUADRADIC RESIDUE OF P", X1 reads "3" and X2 reads "4": 3 x 3 = 9 and 4 x 4 = 16 both leave 2 when divided by 7.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 2 pour A et 7 pour P, puis cliquez sur R  U  N. Le résultat affiche "A IS A QUADRADIC RESIDUE OF P", X1 affiche "3" et X2 affiche "4" : 3 x 3 = 9 et 4 x 4 = 16 ont tous deux pour reste 2 dans la division par 7.</translation>
    </message>
</context>
<context>
    <name>divisors</name>
    <message>
        <source>The proper divisors of a whole number N, every divisor smaller than N, in increasing order; how many there are, and their sum. A sum equal to N marks a perfect number.</source>
        <extracomment>answers</extracomment>
        <translation>Les diviseurs stricts d’un nombre entier N, c’est-à-dire tous ses diviseurs strictement inférieurs à N, par ordre croissant ; leur nombre et leur somme. Une somme égale à N signale un nombre parfait.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 9999999. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et la liste est vide ; le nombre et la somme gardent ce qu’ils affichaient.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N is emptied, and the list is empty; the count and the sum keep what they showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N dépasse 9999999. La case N est vidée et la liste est vide ; le nombre et la somme gardent ce qu’ils affichaient.</translation>
    </message>
    <message>
        <source>Type 28 as N and click R  U  N. The list reads "1", "2", "4", "7" and "14", the number of divisors reads "5" and their sum "28": 28 is a perfect number.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 28 pour N, puis cliquez sur R  U  N. La liste affiche "1", "2", "4", "7" et "14", le nombre de diviseurs est "5" et leur somme "28" : 28 est un nombre parfait.</translation>
    </message>
</context>
<context>
    <name>amicable</name>
    <message>
        <source>The amicable numbers below 100000: pairs of two different numbers, each the sum of the proper divisors of the other, such as 220 and 284. It takes no input: each of four buttons lists the amicable numbers of one stretch, each on a line with its partner.</source>
        <extracomment>answers</extracomment>
        <translation>Les nombres amiables inférieurs à 100000 : des couples de deux nombres différents dont chacun est la somme des diviseurs stricts de l’autre, comme 220 et 284. Il n’y a rien à saisir : chacun des quatre boutons affiche les nombres amiables d’une tranche, chaque nombre sur une ligne avec son partenaire.</translation>
    </message>
    <message>
        <source>lists the amicable numbers from 1 to 10000 in the list below it.</source>
        <extracomment>button "AMICABLE  &lt;  10000"</extracomment>
        <translation>affiche les nombres amiables de 1 à 10000 dans la liste au-dessous.</translation>
    </message>
    <message>
        <source>lists those from 10001 to 20000.</source>
        <extracomment>button "10000 &lt; AM. &lt; 20000"</extracomment>
        <translation>affiche ceux de 10001 à 20000.</translation>
    </message>
    <message>
        <source>lists those from 20001 to 70000; there is none below 60000.</source>
        <extracomment>button "20000 &lt; AM. &lt; 70000"</extracomment>
        <translation>affiche ceux de 20001 à 70000 ; il n’y en a aucun au-dessous de 60000.</translation>
    </message>
    <message>
        <source>lists those from 70001 to 99999; there is none above 90000.</source>
        <extracomment>button "70000 &lt; AM. &lt; 100000"</extracomment>
        <translation>affiche ceux de 70001 à 99999 ; il n’y en a aucun au-dessus de 90000.</translation>
    </message>
    <message>
        <source>Click AMICABLE  &lt;  10000. The list below it begins with "220       284" and "284       220", and its last line is "6368       6232".</source>
        <extracomment>example</extracomment>
        <translation>Cliquez sur AMICABLE  &lt;  10000. La liste au-dessous commence par "220       284" et "284       220", et sa dernière ligne est "6368       6232".</translation>
    </message>
</context>
<context>
    <name>aliquot</name>
    <message>
        <source>The aliquot sequence of a starting number N: each term is the sum of the proper divisors of the term before it. The terms are listed one to a line, and the result says how the sequence ends.</source>
        <extracomment>answers</extracomment>
        <translation>La suite aliquote d’un nombre de départ N : chaque terme est la somme des diviseurs stricts du terme précédent. Les termes s’affichent un par ligne, et le résultat indique comment la suite se termine.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "ENTER THE STARTING NUMBER :"</extracomment>
        <translation>N, un nombre entier de 1 à 100000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>the sequence reaches 1 in the number of terms given, N included.</source>
        <extracomment>shows "The s. reaches 1 in"</extracomment>
        <translation>la suite atteint 1 au bout du nombre de termes indiqué, N compris.</translation>
    </message>
    <message>
        <source>N is the sum of its own proper divisors, as 6 and 28 are.</source>
        <extracomment>shows "PERFECT NUMBER!"</extracomment>
        <translation>N est la somme de ses propres diviseurs stricts, comme 6 et 28.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after two steps: N and the term after it are an amicable pair, each the sum of the proper divisors of the other.</source>
        <extracomment>shows "AMICABLE NUMBERS !"</extracomment>
        <translation>la suite revient à N au bout de deux étapes : N et le terme qui le suit forment un couple de nombres amiables, chacun étant la somme des diviseurs stricts de l’autre.</translation>
    </message>
    <message>
        <source>the sequence comes back to N after more than two steps.</source>
        <extracomment>shows "SOCIABLE NUMBERS !"</extracomment>
        <translation>la suite revient à N au bout de plus de deux étapes.</translation>
    </message>
    <message>
        <source>a term grew above 630000, and the sequence stops there.</source>
        <extracomment>shows "NUMBERS TOO LARGE !"</extracomment>
        <translation>un terme a dépassé 630000, et la suite s’arrête là.</translation>
    </message>
    <message>
        <source>the sequence went on for 100 steps, 101 terms with N, without ending in one of the ways above.</source>
        <extracomment>shows "STOP HERE !"</extracomment>
        <translation>la suite a parcouru 100 étapes, soit 101 termes avec N, sans s’achever de l’une des façons ci-dessus.</translation>
    </message>
    <message>
        <source>N is larger than 100000. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N dépasse 100000. La case N est vidée et la liste est vide ; le résultat garde ce qu’il affichait.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty; the result keeps what it showed.</source>
        <extracomment>message "N MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et la liste est vide ; le résultat garde ce qu’il affichait.</translation>
    </message>
    <message>
        <source>Type 12 as N and click R   U   N. The list reads 12, 16, 15, 9, 4, 3 and 1 (the proper divisors of 12 are 1, 2, 3, 4 and 6, which add up to 16), and the result reads "The s. reaches 1 in 7 terms".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 12 pour N, puis cliquez sur R   U   N. La liste affiche 12, 16, 15, 9, 4, 3 et 1 (les diviseurs stricts de 12 sont 1, 2, 3, 4 et 6, dont la somme vaut 16), et le résultat affiche "The s. reaches 1 in 7 terms".</translation>
    </message>
</context>
<context>
    <name>twosquares</name>
    <message>
        <source>Every way of writing a whole number N as X^2 + Y^2, with X and Y whole numbers of at least 1 and X not above Y, one line for each, in increasing X.</source>
        <extracomment>answers</extracomment>
        <translation>Toutes les écritures d’un nombre entier N sous la forme X^2 + Y^2, où X et Y sont des nombres entiers au moins égaux à 1 et X est inférieur ou égal à Y, une ligne pour chacune, par ordre croissant de X.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 9999999. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 9999999. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is no sum of two squares of numbers of at least 1.</source>
        <extracomment>shows "NO SOLUTION !"</extracomment>
        <translation>N n’est pas la somme des carrés de deux nombres entiers au moins égaux à 1.</translation>
    </message>
    <message>
        <source>N is larger than 9999999. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE"</extracomment>
        <translation>N dépasse 9999999. La case N garde ce qui y a été tapé, et la liste est vide.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N keeps what was typed, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N garde ce qui y a été tapé, et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 65 as N and click R  U  N. The list reads "65  =   1^2 + 8^2" and "65  =   4^2 + 7^2". With N = 3 it reads NO SOLUTION !.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 65 pour N, puis cliquez sur R  U  N. La liste affiche "65  =   1^2 + 8^2" et "65  =   4^2 + 7^2". Avec N = 3, elle affiche NO SOLUTION !.</translation>
    </message>
</context>
<context>
    <name>zeph</name>
    <message>
        <source>Every solution of the linear equation Ax + By = C in whole numbers x and y that are both at least 1, one line for each, in increasing x.</source>
        <extracomment>answers</extracomment>
        <translation>Toutes les solutions de l’équation linéaire Ax + By = C en nombres entiers x et y tous deux au moins égaux à 1, une ligne pour chacune, par ordre croissant de x.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "A ="</extracomment>
        <translation>un nombre entier de 1 à 1000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000.</source>
        <extracomment>box "B ="</extracomment>
        <translation>un nombre entier de 1 à 1000000.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10000000.</source>
        <extracomment>box "C ="</extracomment>
        <translation>un nombre entier de 1 à 10000000.</translation>
    </message>
    <message>
        <source>the equation has no solution with x and y both at least 1.</source>
        <extracomment>shows "NO POSITIVE SOLUTION"</extracomment>
        <translation>l’équation n’a aucune solution où x et y sont tous deux au moins égaux à 1.</translation>
    </message>
    <message>
        <source>A is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "A MUST BE INTEGER &gt; 0"</extracomment>
        <translation>A n’est pas un nombre entier ou est strictement inférieur à 1. Les trois cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>B is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "B MUST BE INTEGER &gt; 0"</extracomment>
        <translation>B n’est pas un nombre entier ou est strictement inférieur à 1. Les trois cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>C is not a whole number, or it is less than 1. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "C MUST BE INTEGER &gt; 0"</extracomment>
        <translation>C n’est pas un nombre entier ou est strictement inférieur à 1. Les trois cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>A or B is larger than 1000000, or C is larger than 10000000. The three boxes are emptied, and the list is empty.</source>
        <extracomment>message "NUMBERS TOO LARGE"</extracomment>
        <translation>A ou B dépasse 1000000, ou C dépasse 10000000. Les trois cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 3 as A, 5 as B and 31 as C, and click R  U  N. The list reads "x =  2     y =  5" and "x =  7     y =  2": 3 x 2 + 5 x 5 = 31 and 3 x 7 + 5 x 2 = 31.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 3 pour A, 5 pour B et 31 pour C, puis cliquez sur R  U  N. La liste affiche "x =  2     y =  5" et "x =  7     y =  2" : 3 x 2 + 5 x 5 = 31 et 3 x 7 + 5 x 2 = 31.</translation>
    </message>
</context>
<context>
    <name>elliptic</name>
    <message>
        <source>The solutions of Mordell's equation K = A^2 - B^3 in whole numbers A and B of at least 1, with A up to a limit L, one line for each, in increasing A. The list ends with an empty line and DONE !.</source>
        <extracomment>answers</extracomment>
        <translation>Les solutions de l’équation de Mordell K = A^2 - B^3 en nombres entiers A et B au moins égaux à 1, avec A inférieur ou égal à une borne L, une ligne pour chacune, par ordre croissant de A. La liste se termine par une ligne vide et DONE !.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 100000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "K ="</extracomment>
        <translation>un nombre entier de 1 à 100000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>L, the largest A tried, a whole number from 1 to 1000000.</source>
        <extracomment>box "LIMIT FOR A"</extracomment>
        <translation>L, la plus grande valeur de A essayée, un nombre entier de 1 à 1000000.</translation>
    </message>
    <message>
        <source>no A up to L gives a solution.</source>
        <extracomment>shows "NO SOLUTION UP TO A ="</extracomment>
        <translation>aucun A inférieur ou égal à L ne donne de solution.</translation>
    </message>
    <message>
        <source>the last line of the list: the search has ended.</source>
        <extracomment>shows " DONE !"</extracomment>
        <translation>la dernière ligne de la liste : la recherche est terminée.</translation>
    </message>
    <message>
        <source>K is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>K n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>K is larger than 100000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "K TOO LARGE"</extracomment>
        <translation>K dépasse 100000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>L is larger than 1000000. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MAX. = 1000000"</extracomment>
        <translation>L dépasse 1000000. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>L is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "L MUST BE AN INTEGER &gt; 0"</extracomment>
        <translation>L n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 17 as K and 400 as L, and click R U N. The list reads "17    =     5^2    -     2^3", then the solutions with A = 9, 23, 282 and 375, the last "17    =     375^2    -     52^3", then an empty line and "DONE !".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 17 pour K et 400 pour L, puis cliquez sur R U N. La liste affiche "17    =     5^2    -     2^3", puis les solutions avec A = 9, 23, 282 et 375, la dernière étant "17    =     375^2    -     52^3", puis une ligne vide et "DONE !".</translation>
    </message>
</context>
<context>
    <name>hypoten</name>
    <message>
        <source>The Pythagorean triple that Euclid's formula builds from two whole numbers M and N with N below M: A = M^2 + N^2, B = M^2 - N^2 and C = 2MN, shown as A^2 = B^2 + C^2. The terms are exact, whatever their size.</source>
        <extracomment>answers</extracomment>
        <translation>Le triplet pythagoricien que la formule d’Euclide construit à partir de deux nombres entiers M et N, avec N strictement inférieur à M : A = M^2 + N^2, B = M^2 - N^2 et C = 2MN, affiché sous la forme A^2 = B^2 + C^2. Les termes sont exacts, quelle que soit leur taille.</translation>
    </message>
    <message>
        <source>a whole number of at least 2, with at most 1000 digits. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "M ="</extracomment>
        <translation>un nombre entier au moins égal à 2, d’au plus 1000 chiffres. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>a whole number from 1 to M - 1.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à M - 1.</translation>
    </message>
    <message>
        <source>M is not a whole number, or it is less than 1. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST BE INTEGER &gt; 0"</extracomment>
        <translation>M n’est pas un nombre entier ou est strictement inférieur à 1. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>M has more than 1000 digits. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "M MUST HAVE AT MOST 1000 DIGITS"</extracomment>
        <translation>M a plus de 1000 chiffres. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>N is not less than M. Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE &lt; M"</extracomment>
        <translation>N est supérieur ou égal à M. Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1 (an empty box reads as 0). Both boxes are emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1 (une case vide vaut 0). Les deux cases sont vidées et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 2 as M and 1 as N, and click CREATE  PYTHAGOREAN  TRIPLE. The list reads "5^2   =    3^2   + 4^2": 25 = 9 + 16.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 2 pour M et 1 pour N, puis cliquez sur CREATE  PYTHAGOREAN  TRIPLE. La liste affiche "5^2   =    3^2   + 4^2" : 25 = 9 + 16.</translation>
    </message>
</context>
<context>
    <name>falvero</name>
    <message>
        <source>The first 73 terms of the sequence that begins 1, 1 and in which every term is the sum of the two before it, each numbered. It takes no input. Every RUN adds the 73 terms to what the list holds: CLEAR empties it.</source>
        <extracomment>answers</extracomment>
        <translation>Les 73 premiers termes de la suite qui commence par 1, 1 et dont chaque terme est la somme des deux précédents, chacun avec son numéro. Il n’y a rien à saisir. Chaque clic sur RUN ajoute les 73 termes à ce que contient déjà la liste : CLEAR la vide.</translation>
    </message>
    <message>
        <source>Click R   U   N. The list begins "1)        1", "2)        1", "3)        2" and ends with "73)      806515533049393".</source>
        <extracomment>example</extracomment>
        <translation>Cliquez sur R   U   N. La liste commence par "1)        1", "2)        1", "3)        2" et se termine par "73)      806515533049393".</translation>
    </message>
</context>
<context>
    <name>marwick</name>
    <message>
        <source>The 3n+1 sequence of a starting number N: an even term is halved, an odd term becomes three times itself plus one, until the term 1. Every term is listed, numbered from 1, and exact however high it climbs.</source>
        <extracomment>answers</extracomment>
        <translation>La suite 3n+1 d’un nombre de départ N : un terme pair est divisé par 2, un terme impair est remplacé par son triple plus 1, jusqu’à ce que l’on atteigne le terme 1. Chaque terme est affiché, numéroté à partir de 1, et reste exact, si grand qu’il devienne.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000000000. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 1000000000. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is larger than 1000000000. N is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE!"</extracomment>
        <translation>N dépasse 1000000000. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the list is empty.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 6 as N and click RUN. The list holds nine terms, 6, 3, 10, 5, 16, 8, 4, 2 and 1, from "1)                     6" to "9)                     1".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 6 pour N, puis cliquez sur RUN. La liste contient neuf termes, 6, 3, 10, 5, 16, 8, 4, 2 et 1, de "1)                     6" à "9)                     1".</translation>
    </message>
</context>
<context>
    <name>binomrow</name>
    <message>
        <source>Row N of the binomial triangle: the N + 1 binomial coefficients C(N, 0) to C(N, N), side by side, each the sum of the two above it in the row before. They are exact in every row.</source>
        <extracomment>answers</extracomment>
        <translation>La ligne N du triangle de Pascal : les N + 1 coefficients binomiaux de C(N, 0) à C(N, N), côte à côte, chacun étant la somme des deux nombres situés au-dessus de lui dans la ligne précédente. Ils sont exacts, quelle que soit la ligne.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 50; a number with a fraction is first rounded to the nearest whole number, a half to the even one (2.5 gives row 2). A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "N ="</extracomment>
        <translation>un nombre entier de 1 à 50 ; un nombre non entier est d’abord arrondi à l’entier le plus proche, et un nombre situé à mi-chemin entre deux entiers, à l’entier pair (2.5 donne la ligne 2). Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>the menu item shows the toolbox's name, version and licence.</source>
        <extracomment>button "About"</extracomment>
        <translation>cette commande du menu affiche le nom, la version et la licence de la boîte à outils.</translation>
    </message>
    <message>
        <source>N is less than 1 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "N MUST BE INTEGER &gt; 0"</extracomment>
        <translation>N est strictement inférieur à 1 une fois arrondi. La case N est vidée, ainsi que la ligne.</translation>
    </message>
    <message>
        <source>N is larger than 50 once rounded. N is emptied, and so is the row.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>N dépasse 50 une fois arrondi. La case N est vidée, ainsi que la ligne.</translation>
    </message>
    <message>
        <source>the About menu item was clicked. Nothing changes on the form.</source>
        <extracomment>message "@TOOLBOX_NAME@   version @PROJECT_VERSION@, @TOOLBOX_LICENCE@ licence"</extracomment>
        <translation>on a choisi la commande About du menu. Rien ne change dans la fenêtre.</translation>
    </message>
    <message>
        <source>Type 4 as N and click RUN. The row reads "1  4  6  4  1": (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</source>
        <extracomment>example</extracomment>
        <translation>Tapez 4 pour N, puis cliquez sur RUN. La ligne affiche "1  4  6  4  1" : (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4.</translation>
    </message>
</context>
<context>
    <name>ladderroot</name>
    <message>
        <source>The continued fraction of the square root of a squarefree whole number S: its partial quotients a0, a1, a2 ..., listed from a0 to the first quotient that equals twice a0, which ends the first period. The square root of S is a0 + 1/(a1 + 1/(a2 + ...)), and after the first period the quotients from a1 on repeat in the same order.</source>
        <extracomment>answers</extracomment>
        <translation>La fraction continue de la racine carrée d’un nombre entier S sans facteur carré : ses quotients partiels a0, a1, a2..., affichés de a0 jusqu’au premier quotient égal au double de a0, qui termine la première période. La racine carrée de S vaut a0 + 1/(a1 + 1/(a2 + ...)), et après la première période les quotients se répètent à partir de a1, dans le même ordre.</translation>
    </message>
    <message>
        <source>a whole number from 2 to 1000000 that no square other than 1 divides. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "S"</extracomment>
        <translation>un nombre entier de 2 à 1000000 qui n’est divisible par aucun carré autre que 1. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>S is not a whole number, or it is less than 2. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE AN INTEGER &gt;1"</extracomment>
        <translation>S n’est pas un nombre entier ou est strictement inférieur à 2. La case S est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>S is larger than 1000000. S is emptied, and the list is empty.</source>
        <extracomment>message "NUMBER TOO LARGE !"</extracomment>
        <translation>S dépasse 1000000. La case S est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>a square other than 1 divides S, as 4 divides 12. S is emptied, and the list is empty.</source>
        <extracomment>message "S MUST BE SQUAREFREE"</extracomment>
        <translation>S est divisible par un carré autre que 1, comme 12 l’est par 4. La case S est vidée et la liste est vide.</translation>
    </message>
    <message>
        <source>Type 7 as S and click R U N. The list reads "a 0        =     2", then a1 = 1, a2 = 1, a3 = 1 and "a 4        =     4": the square root of 7 is [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</source>
        <extracomment>example</extracomment>
        <translation>Tapez 7 pour S, puis cliquez sur R U N. La liste affiche "a 0        =     2", puis a1 = 1, a2 = 1, a3 = 1 et "a 4        =     4" : la racine carrée de 7 s’écrit [2; 1, 1, 1, 4, 1, 1, 1, 4, ...].</translation>
    </message>
</context>
<context>
    <name>rootratio</name>
    <message>
        <source>The first 30 fractions a/b of the sequence that begins with 1/1 and goes from a/b to (a + 2b)/(a + b), each with its decimal value, printed on the form. The fractions come ever closer to the square root of 2, 1.41421356..., from below and above in turn. It takes no input.</source>
        <extracomment>answers</extracomment>
        <translation>Les 30 premières fractions a/b de la suite qui commence par 1/1 et passe de a/b à (a + 2b)/(a + b), chacune avec sa valeur décimale, écrites dans la fenêtre. Les fractions se rapprochent de plus en plus de la racine carrée de 2, 1.41421356..., alternativement par défaut et par excès. Il n’y a rien à saisir.</translation>
    </message>
    <message>
        <source>Click R   U   N. The form prints "1 / 1" with the value "1", then "3 / 2" with "1.5", "7 / 5" with "1.4" and "17 / 12" with "1.41666666666667", and the thirtieth fraction, "152139002499 / 107578520350", with "1.4142135623731".</source>
        <extracomment>example</extracomment>
        <translation>Cliquez sur R   U   N. La fenêtre affiche "1 / 1" avec la valeur "1", puis "3 / 2" avec "1.5", "7 / 5" avec "1.4" et "17 / 12" avec "1.41666666666667", et la trentième fraction, "152139002499 / 107578520350", avec "1.4142135623731".</translation>
    </message>
</context>
<context>
    <name>circlemeter</name>
    <message>
        <source>The digits of pi after the decimal point, as many as asked for up to 10000, printed in groups of three, 60 to a line, with the last digit rounded, and under them the time the computation took. The scroll bar beside the digits moves through them. The digits are worked out with Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239), summing both series term by term.</source>
        <extracomment>answers</extracomment>
        <translation>Les décimales de pi, autant qu’on en demande, jusqu’à 10000, écrites par groupes de trois, 60 par ligne, la dernière étant arrondie, et, au-dessous, la durée du calcul. La barre de défilement placée à côté des décimales permet de les parcourir. Les décimales sont calculées avec la formule de Machin, pi = 16 arctan(1/5) - 4 arctan(1/239), en sommant les deux séries terme à terme.</translation>
    </message>
    <message>
        <source>N, a whole number from 1 to 10000. The digits are worked out four at a time, so the last line may end a few digits short of N or beyond it. A box that is empty or does not begin with a number reads as 0.</source>
        <extracomment>box "NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) ="</extracomment>
        <translation>N, un nombre entier de 1 à 10000. Les décimales sont calculées quatre par quatre, si bien que la dernière ligne peut s’arrêter quelques décimales avant N ou un peu au-delà. Une case vide ou dont le texte ne commence pas par un nombre vaut 0.</translation>
    </message>
    <message>
        <source>N is not a whole number, or it is less than 1. N is emptied, and the digits are erased.</source>
        <extracomment>message "INPUT AN INTEGER &gt; 0 !"</extracomment>
        <translation>N n’est pas un nombre entier ou est strictement inférieur à 1. La case N est vidée et les décimales sont effacées.</translation>
    </message>
    <message>
        <source>N is larger than 10000. N is emptied, and the digits are erased.</source>
        <extracomment>message "NUMBER OF DIGITS MAX. 10000"</extracomment>
        <translation>N dépasse 10000. La case N est vidée et les décimales sont effacées.</translation>
    </message>
    <message>
        <source>Type 100 as N and click R  U  N. The picture prints "pi ~ 3. ...", then "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" and a second line that ends with "342 117 068 0". The first hundred digits end in 0679 and the next four are 8214, so the last four printed are rounded up to 0680, which changes the 99th digit as well as the hundredth. Under the digits the picture prints "Computation time:".</source>
        <extracomment>example</extracomment>
        <translation>Tapez 100 pour N, puis cliquez sur R  U  N. La zone d’image affiche "pi ~ 3. ...", puis "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944" et une deuxième ligne qui se termine par "342 117 068 0". Les cent premières décimales se terminent par 0679 et les quatre suivantes sont 8214 : les quatre dernières décimales affichées sont donc arrondies par excès à 0680, ce qui modifie la 99e décimale aussi bien que la centième. Sous les décimales, la zone d’image affiche "Computation time:".</translation>
    </message>
</context>
</TS>
